// KDialog: a small modal window made of pictures - a background, still
// pictures, check boxes and push buttons - worked with the mouse and the
// keyboard. This portable part owns the layout, the focus, the ticks and the
// drawing into one RGB565 picture; the platform twins (sdl/, null/) only show
// that picture in a window of its own and feed the events in.
//
// Rules that hold for it:
// - coordinates are dialog pixels, (0, 0) at the top-left of the client
//   area; the sdl/ twin enlarges the whole picture by a whole factor so that
//   it reads well on a large desktop;
// - a control's picture is a strip of equal frames side by side: a button
//   has normal, focused and pressed; a check box has unticked, ticked,
//   unticked focused and ticked focused. Frames are drawn colour-keyed over
//   the background; pictures are not owned and must outlive the dialog;
// - focus moves through the check boxes and buttons in the order they were
//   added, wrapping at both ends: Tab, Right and Down forward, Shift+Tab,
//   Left and Up back. Space toggles a focused check box and presses a
//   focused button; Return presses the focused button, or the default
//   button while a check box has the focus;
// - a click is a press and a release of the left button on the same
//   control; it gives that control the focus, toggles a box or presses a
//   button. Moving off a pressed button before the release cancels it;
// - nothing but a button press ever comes out: Escape and the window's close
//   box do nothing, and the window stays open until close().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class KGraphic;

class KDialog {
public:
  enum class Key { tab, backTab, left, right, up, down, space, enter, escape };
  // waitForCommand's answer when no button was pressed: no window could be
  // shown (no display, or a video driver that shows nothing), or the
  // program was asked to end from outside (a signal).
  static constexpr long kNoCommand = -1;

  KDialog(const char *title, long width, long height);
  ~KDialog();
  KDialog(const KDialog &) = delete;
  KDialog &operator=(const KDialog &) = delete;

  // --- layout ---------------------------------------------------------------
  void setBackground(const KGraphic *picture);
  void addPicture(const KGraphic *picture, long x, long y);
  // A control of width x height pixels; its strip's frames are that size.
  // A missing picture leaves the control invisible but working.
  void addCheckBox(long id, const KGraphic *strip, long x, long y, long width, long height);
  void addButton(long id, const KGraphic *strip, long x, long y, long width, long height,
                 bool isDefault);

  void setChecked(long id, bool checked);
  bool isChecked(long id) const;
  void setFocus(long id);
  long getFocus() const;  // id of the focused control, kNoCommand when none
  // The control's rectangle; false for an unknown id.
  bool getControlBounds(long id, long *x, long *y, long *width, long *height) const;

  // --- running (platform twins) -------------------------------------------
  // Shows the window the first time, then handles events until a button is
  // pressed and returns its id; the window stays shown, so the caller may
  // act and wait again. kNoCommand as above.
  long waitForCommand();
  // Removes the window; the destructor does it too.
  void close();
  // The window is shown (false before the first wait, after close, and when
  // no window could be shown).
  bool isOpen() const { return _window != nullptr; }

  // --- events (the twins call them; tests may too) -------------------------
  // Each returns the id of the button pressed, or kNoCommand.
  long onKey(Key key);
  void onMouseDown(long x, long y);
  void onMouseMove(long x, long y);
  long onMouseUp(long x, long y);

  // --- look ------------------------------------------------------------------
  // The dialog as it looks now: width x height RGB565 pixels, top row first.
  const std::vector<uint16_t> &render();
  // Counts every change of the look; the twins redraw when it moves.
  unsigned long getChangeCount() const { return _changes; }

  const char *getTitle() const { return _title.c_str(); }
  long getWidth() const { return _width; }
  long getHeight() const { return _height; }

private:
  enum class Kind { picture, checkBox, button };
  struct Control {
    Kind kind;
    long id;
    const KGraphic *picture;
    long x, y, width, height;  // on the dialog; width is one frame's
    bool isDefault;
    bool checked;
  };

  Control *find(long id);
  const Control *find(long id) const;
  Control *controlAt(long x, long y);
  bool focusable(const Control &c) const { return c.kind != Kind::picture; }
  void moveFocus(int step);
  long press(Control &c);
  long frameOf(const Control &c) const;
  void changed() { ++_changes; }
  void draw(const KGraphic *picture, long srcX, long width, long height, long x, long y,
            bool keyed);

  std::string _title;
  long _width, _height;
  const KGraphic *_background = nullptr;
  std::vector<Control> _controls;
  long _focus = kNoCommand;      // id of the focused control
  long _pressed = kNoCommand;    // id of the button held down by the mouse
  bool _pressedInside = false;   // the pointer is still over it
  unsigned long _changes = 1;
  std::vector<uint16_t> _pixels;
  void *_window = nullptr;       // the twin's window state
};
