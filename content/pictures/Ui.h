// Ui: the look shared by every screen and panel - a deep blue ground, gold
// rims, cream lettering, dark wells where the program writes its numbers -
// so that menus, panels and the score bar read as one game.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

#include "Paint.h"

class Ui {
public:
  static constexpr uint32_t kInk = 0xfff4d8;       // lettering
  static constexpr uint32_t kInkDim = 0xa8a4c8;    // lettering not chosen
  static constexpr uint32_t kGold = 0xf0c040;
  static constexpr uint32_t kGoldDark = 0x6a4408;
  static constexpr uint32_t kNavy = 0x1a2260;
  static constexpr uint32_t kNavyDark = 0x080a24;
  static constexpr uint32_t kGlow = 0xffe060;

  // The starry blue ground behind menus, w x h from the canvas origin.
  static void backdrop(cairo_t *cr, double w, double h, uint32_t seed);
  // A framed panel: gold rim, blue body; tint recolours the body.
  static void panel(cairo_t *cr, double x, double y, double w, double h, double radius,
                    uint32_t body = kNavy, uint32_t bodyDark = kNavyDark);
  // A dark inset box for figures.
  static void well(cairo_t *cr, double x, double y, double w, double h);
  // A button face; lit ones glow gold.
  static void button(cairo_t *cr, double x, double y, double w, double h, const std::string &text,
                     bool lit, double size = 26);
  static void heading(cairo_t *cr, const std::string &text, double cx, double baseline,
                      double size);
  static void label(cairo_t *cr, const std::string &text, double x, double baseline, double size,
                    uint32_t ink = kInk, Paint::Align align = Paint::Align::left);
  // A keyboard key cap with its legend.
  static void keyCap(cairo_t *cr, double x, double y, double w, double h, const std::string &text);
  // A left- or right-pointing arrow button.
  static void arrow(cairo_t *cr, double x, double y, double w, double h, bool right, bool lit);
};
