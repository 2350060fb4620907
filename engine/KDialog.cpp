/*
 * Holds a list of controls, turns key and mouse events into focus moves, ticks and button ids, and
 * paints the result into a pixel buffer. An event looks a control up by id or by point, changes
 * the state and bumps a change counter; it draws nothing itself. render then rebuilds the whole
 * buffer from the current state. The order of the list carries meaning, being both the focus order
 * and the painting order from bottom to top.
 */
#include "KDialog.h"

#include "KGraphic.h"

#include <algorithm>

namespace {

}  // namespace

// A negative size becomes 0, so that render cannot turn a negative product into a huge buffer
// size.
KDialog::KDialog(const char *title, long width, long height)
    : _title(title ? title : ""), _width(std::max(0L, width)), _height(std::max(0L, height)) {}

KDialog::~KDialog() { close(); }

// --- layout -------------------------------------------------------------------------

void KDialog::setBackground(const KGraphic *picture) {
  _background = picture;
  changed();
}

void KDialog::addPicture(const KGraphic *picture, long x, long y) {
  const long w = picture ? picture->getSurfaceWidth() : 0;
  const long h = picture ? picture->getSurfaceHeight() : 0;
  _controls.push_back({Kind::picture, kNoCommand, picture, x, y, w, h, false, false});
  changed();
}

void KDialog::addCheckBox(long id, const KGraphic *strip, long x, long y, long width, long height) {
  _controls.push_back({Kind::checkBox, id, strip, x, y, width, height, false, false});
  if (_focus == kNoCommand) _focus = id;
  changed();
}

void KDialog::addButton(long id, const KGraphic *strip, long x, long y, long width, long height,
                        bool isDefault) {
  _controls.push_back({Kind::button, id, strip, x, y, width, height, isDefault, false});
  if (_focus == kNoCommand) _focus = id;
  changed();
}

void KDialog::setChecked(long id, bool checked) {
  Control *c = find(id);
  if (!c || c->kind != Kind::checkBox || c->checked == checked) return;
  c->checked = checked;
  changed();
}

bool KDialog::isChecked(long id) const {
  const Control *c = find(id);
  return c && c->kind == Kind::checkBox && c->checked;
}

void KDialog::setFocus(long id) {
  const Control *c = find(id);
  if (!c || !focusable(*c) || _focus == id) return;
  _focus = id;
  changed();
}

long KDialog::getFocus() const { return _focus; }

bool KDialog::getControlBounds(long id, long *x, long *y, long *width, long *height) const {
  const Control *c = find(id);
  if (!c) return false;
  if (x) *x = c->x;
  if (y) *y = c->y;
  if (width) *width = c->width;
  if (height) *height = c->height;
  return true;
}

KDialog::Control *KDialog::find(long id) {
  if (id == kNoCommand) return nullptr;
  for (Control &c : _controls)
    if (c.id == id) return &c;
  return nullptr;
}

const KDialog::Control *KDialog::find(long id) const {
  return const_cast<KDialog *>(this)->find(id);
}

// The right and bottom edges lie outside: a control at x 10 with width 20 takes points 10 to 29,
// so neighbours that touch never both claim a point. Pictures are passed over and let the click
// through to a control below.
KDialog::Control *KDialog::controlAt(long x, long y) {
  // The last one added lies on top.
  for (auto c = _controls.rbegin(); c != _controls.rend(); ++c)
    if (focusable(*c) && x >= c->x && y >= c->y && x < c->x + c->width && y < c->y + c->height)
      return &*c;
  return nullptr;
}

// --- events ---------------------------------------------------------------------------

void KDialog::moveFocus(int step) {
  std::vector<long> order;
  for (const Control &c : _controls)
    if (focusable(c)) order.push_back(c.id);
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), _focus);
  const long n = static_cast<long>(order.size());
  // Adding n keeps the sum from going negative for a step of -1: with three controls and the first
  // focused, (0 - 1 + 3) % 3 gives 2, the last. A focus that is not in the list starts at the
  // first control.
  const long index = at == order.end() ? 0 : ((at - order.begin()) + step + n) % n;
  setFocus(order[static_cast<size_t>(index)]);
}

long KDialog::press(Control &c) {
  if (c.kind == Kind::checkBox) {
    c.checked = !c.checked;
    changed();
    return kNoCommand;
  }
  return c.kind == Kind::button ? c.id : kNoCommand;
}

long KDialog::onKey(Key key) {
  switch (key) {
  case Key::tab:
  case Key::right:
  case Key::down: moveFocus(1); return kNoCommand;
  case Key::backTab:
  case Key::left:
  case Key::up: moveFocus(-1); return kNoCommand;
  case Key::space: {
    Control *c = find(_focus);
    return c ? press(*c) : kNoCommand;
  }
  case Key::enter: {
    Control *c = find(_focus);
    // A focused button wins over the default one; only with the focus elsewhere is the list
    // searched, and the first default button added answers.
    if (c && c->kind == Kind::button) return c->id;
    for (const Control &d : _controls)
      if (d.kind == Kind::button && d.isDefault) return d.id;
    return kNoCommand;
  }
  case Key::escape: return kNoCommand;
  }
  return kNoCommand;
}

void KDialog::onMouseDown(long x, long y) {
  Control *c = controlAt(x, y);
  if (!c) return;
  setFocus(c->id);
  _pressed = c->id;
  _pressedInside = true;
  changed();
}

void KDialog::onMouseMove(long x, long y) {
  if (_pressed == kNoCommand) return;
  const Control *c = controlAt(x, y);
  const bool inside = c && c->id == _pressed;
  if (inside == _pressedInside) return;
  _pressedInside = inside;
  changed();
}

long KDialog::onMouseUp(long x, long y) {
  if (_pressed == kNoCommand) return kNoCommand;
  Control *c = controlAt(x, y);
  // The held id is kept aside because _pressed must be cleared whether or not the release lands on
  // the same control; otherwise later moves would still count as a drag.
  const long held = _pressed;
  _pressed = kNoCommand;
  _pressedInside = false;
  changed();
  return c && c->id == held ? press(*c) : kNoCommand;
}

// --- look -------------------------------------------------------------------------------

long KDialog::frameOf(const Control &c) const {
  const bool focused = c.id == _focus;
  // The frame number adds 1 for a tick and 2 for the focus, so a ticked, focused box uses frame 3.
  if (c.kind == Kind::checkBox) return (c.checked ? 1 : 0) + (focused ? 2 : 0);
  if (c.kind == Kind::button) {
    if (c.id == _pressed && _pressedInside) return 2;
    return focused ? 1 : 0;
  }
  return 0;
}

// Copies a rectangle of a picture, clipped to both the picture and the
// dialog; keyed copies leave the picture's key colour out.
void KDialog::draw(const KGraphic *picture, long srcX, long width, long height, long x, long y,
                   bool keyed) {
  if (!picture || !picture->hasSurface()) return;
  const uint16_t *src = picture->getSurfacePixels();
  const long pitch = picture->getSurfaceWidth();
  // A frame beyond the strip's end draws nothing: frame 3 of width 20 in a 40 pixel strip gives
  // min(20, 40 - 60) = -20, and the column loop does not run.
  width = std::min(width, pitch - srcX);
  height = std::min(height, picture->getSurfaceHeight());
  const bool useKey = keyed && picture->hasColorKey();
  const uint16_t key = picture->getColorKey();
  for (long row = 0; row < height; ++row) {
    const long dy = y + row;
    if (dy < 0 || dy >= _height) continue;
    for (long col = 0; col < width; ++col) {
      const long dx = x + col;
      if (dx < 0 || dx >= _width || srcX + col < 0) continue;
      const uint16_t p = src[row * pitch + srcX + col];
      if (useKey && p == key) continue;
      _pixels[static_cast<size_t>(dy * _width + dx)] = p;
    }
  }
}

const std::vector<uint16_t> &KDialog::render() {
  // Every pixel starts at 0 again, so nothing of an earlier look shows through where no picture
  // covers the dialog. The returned reference is to a member that the next call overwrites.
  _pixels.assign(static_cast<size_t>(_width * _height), 0);
  if (_background)
    draw(_background, 0, _background->getSurfaceWidth(), _background->getSurfaceHeight(), 0, 0, false);
  for (const Control &c : _controls)
    draw(c.picture, frameOf(c) * c.width, c.width, c.height, c.x, c.y, c.kind != Kind::picture);
  return _pixels;
}
