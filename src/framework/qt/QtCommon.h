#pragma once
// Shared helpers of the Qt backend. Only framework/qt includes this file.
#include "framework/Backend.h"
#include "framework/Types.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <string>

class QComboBox;
class QPaintDevice;
class QWidget;

namespace fw::qt {

// Program texts are UTF-8 (a file's older one-byte texts are converted where they are read).
QString ToQ(const std::string& s);
std::string FromQ(const QString& s);
// A program text to show (a row, a cell, a line of the screen, a window's title, a question) in
// its shown form (ShownForm). Never for a text a person edits.
QString ShownQ(const std::string& s);
// A window's title as the window manager gets it: shown as above, and led by a left-to-right
// mark where it holds right-to-left letters, for a window manager takes the direction of a title
// from its first letter, one in an isolated name too.
QString TitleQ(const std::string& s);
// What a person typed or pasted in a control, as the program keeps it: composed (NFC), so that a
// letter given as its base and a mark is the one letter it shows, and takes the bytes it does.
std::string FromControl(const QString& s);

inline QColor ToQ(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline QRect ToQ(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline Rect FromQ(const QRect& r) { return Rect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

// A font description as a toolkit font (heights in pixels: positive = cell, negative = character).
QFont ToQFont(const FontSpec& desc);
// The width a one-line text needs to be drawn whole: its advance in fractions of a pixel,
// rounded up, for the toolkit elides a text whose fractional width exceeds its room by any part
// of a pixel (the rounded advance can be a pixel short). Measured on `device` when given.
int TextWidth(const QFont& font, const QString& text, const QPaintDevice* device = nullptr);
// The width a window needs for the window manager's title bar to show `caption` whole: the
// caption in a bold title font a little wider than the window's, beside the bar's icon and
// its three buttons.
int TitleBarWidth(const QFont& windowFont, const QString& caption);
// The room a message box keeps for its caption in the title bar.
int MessageBoxTitleRoom(const QFont& boxFont, const QString& caption);
// A name that gives way: `text` cut at its end with an ellipsis to fit `room` pixels (whole
// when it fits), and a window's caption so cut that the title bar of a window `width` wide
// shows it.
QString GiveWay(const QFont& font, const QString& text, int room, const QPaintDevice* device = nullptr);
// The same for a program text: its last `keptEnd` bytes stay whole while the text before them
// gives way, unless even they do not fit.
std::string GiveWay(const QFont& font, const std::string& text, int room, size_t keptEnd,
                    const QPaintDevice* device = nullptr);
QString TitleGivingWay(const QFont& windowFont, const QString& caption, int width);
// `text` for lines `width` pixels wide: a word wider than a line may break between any two of
// its letters, as no line could hold it whole.
QString BreakableWords(const QFont& font, const QString& text, int width, const QPaintDevice* device = nullptr);
// The room a read-only one-line edit box or a push button gives its text.
int LineTextRoom(const QWidget* w);
// The room a drop-down combo box's list gives its rows' texts, and the width its list takes
// so that the widest of them shows whole (a combo box narrower than its names drops a wider
// list, and shows the chosen name cut short with a trailing ellipsis and the whole name in its
// tip).
int ComboListTextRoom(const QComboBox* combo);
void FitComboList(QComboBox* combo);
// The font of a dialog template: face and points on a 96-dpi screen.
QFont DialogQFont(const std::string& face, int points);

// A picture of the resources by kind ("icon", "bitmap", "cursor") and id; null when missing.
QPixmap Picture(const char* kind, int id);

// Key codes between the framework and the toolkit.
int ToQtKey(int key);
int FromQtKey(int qtKey);
int FromQtModifiers(Qt::KeyboardModifiers m);
Qt::KeyboardModifiers ToQtModifiers(int modifiers);

// The toolkit window of a framework window (null when it has none).
QWidget* WidgetOf(const Wnd* wnd);
// The framework window whose toolkit window this is exactly (null when none).
Wnd* WndOfWidget(QWidget* widget);

// Whether the toolkit is delivering a paint event now: painting then may not start another
// paint (a paint inside a paint ends the outer one's painter).
bool PaintUnderWay();

// Drawing context peer on a painter.
std::unique_ptr<DCPeer> MakePainterDC(class QPainter* painter, QWidget* device);

}  // namespace fw::qt
