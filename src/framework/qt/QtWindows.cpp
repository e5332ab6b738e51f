// Qt windows of the framework's window objects: one peer per window shows the object's content
// and reports the user's input back to it.
#include "framework/qt/QtCommon.h"

#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/FrameWnd.h"
#include "framework/Guard.h"
#include "framework/PropertySheet.h"
#include "framework/Resources.h"
#include "platform/Letters.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>
#include <QValidator>

#include <map>
#include <set>
#include <type_traits>

namespace fw {

class QtPeer;

namespace {
// Each peer is in this set from its constructor to its destructor. The set owns nothing: a peer
// whose widget was dropped stays listed, and DropAllQtPeers walks the set to reach widgets that
// are still alive.
std::set<QtPeer*> g_peers;
// Holds the main widget of a peer, not the parts inside it such as a list's viewport or a simple
// combo box's edit field. Code that starts from an inner widget must climb its parents, as
// PeerOfWidget does. The destructor and Drop take the entry out before the widget is deleted, so a
// lookup made during deletion finds no dying widget.
std::map<const QWidget*, QtPeer*> g_byWidget;

// Platforms whose windows no window manager frames or maximizes.
bool HasWindowManager()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

// Mnemonic ampersands of static texts: "&&" is one ampersand, a single one disappears.
QString StripMnemonic(const QString& s)
{
    // "&File" gives "File", and "Cut && Paste" gives "Cut & Paste": on a pair, one ampersand is
    // written and the index steps over the second, so that it is not read as the start of another
    // mnemonic. A single ampersand at the very end disappears too.
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

// A slot of ours behind the guard: nothing it throws reaches the toolkit.
// The choice is made in a function template of its own: inside a lambda, clang checks the branch
// that is not taken as well.
template <class F, class... A>
void CallSlot(const F& f, A&&... args)
{
    // The clicked signal of a button carries a bool, while the slots in Build that serve it take
    // no parameter. They are not invocable with a bool, so the second branch calls them bare; a
    // slot for textEdited takes its QString through the first.
    if constexpr (std::is_invocable_v<const F&, A...>)
        f(std::forward<A>(args)...);
    else
        f();  // a slot that ignores the signal's arguments
}

// Wraps a callable for connect(). The returned lambda owns its copy of it, so captured values live
// as long as the connection. The captured pointers are not owned: the connection's context object
// must go before what they point to.
template <class F>
auto GuardedSlot(F f)
{
    return [f = std::move(f)](auto&&... args) { Guard([&] { CallSlot(f, std::forward<decltype(args)>(args)...); }); };
}
}  // namespace

using namespace fw::qt;

// Ties one framework object to one toolkit widget. The object is the master copy: its setters
// reach the widget through Update, which reads the new state back from the object, and the
// widget's signals store what the user did in the object before the parent is notified. Writes to
// the widget made by the peer run under m_guard, so that the signals they cause are not taken for
// user input. Build creates the widget once, in the constructor; after Drop the peer lives on
// without one, hence the tests of m_w.
class QtPeer : public WndPeer {
public:
    explicit QtPeer(Wnd& owner);
    ~QtPeer() override;

    void Update(int aspect, int index) override;
    // Only the pointer is exchanged; the widget and its entry in g_byWidget stay. Handlers that go
    // through m_owner or Owner() when they run reach the new object at once.
    void Rebind(Wnd& owner) override { m_owner = &owner; }
    void SetFocus() override
    {
        if (QWidget* f = FocusTarget())
            f->setFocus(Qt::OtherFocusReason);
    }
    bool HasFocus() const override { return m_w && m_w->hasFocus(); }
    void Invalidate(const Rect* r, bool) override
    {
        if (!m_w)
            return;
        // A list view is a scroll area that paints its rows on a viewport, a widget of its own. An
        // update asked of the view itself would not repaint the rows, so the request goes to the
        // viewport, and a given rectangle is in its coordinates.
        QWidget* target = m_view ? m_view->viewport() : m_w.data();
        if (r)
            target->update(ToQ(*r));
        else
            target->update();
    }
    void UpdateNow() override
    {
        if (!m_w)
            return;
        QWidget* target = m_view ? m_view->viewport() : m_w.data();
        // Asked while a paint is under way, the paint waits for the event loop.
        if (PaintUnderWay())
            target->update();
        else
            target->repaint();
    }
    Rect WindowRect() const override { return m_w ? FromQ(m_w->geometry()) : Rect{}; }
    Rect ClientRect() const override;
    void Show(int cmd) override;
    bool IsVisible() const override { return m_w && m_w->isVisible(); }
    bool SetTimer(int id, int ms) override;
    void KillTimer(int id) override;
    void SetCapture(bool on) override
    {
        if (!m_w)
            return;
        // The mouse is released only when this widget holds it, so that a late release does not
        // end a capture another window has taken in the meantime.
        if (on)
            m_w->grabMouse();
        else if (QWidget::mouseGrabber() == m_w)
            m_w->releaseMouse();
    }
    bool HasCapture() const override { return m_w && QWidget::mouseGrabber() == m_w; }
    void Center() override;
    void Click() override
    {
        // The toolkit's own click is used rather than a call to the object: a disabled button
        // ignores it, a check box changes its state first, and the clicked slot then runs as for a
        // click of the user's. Other kinds of window do nothing.
        if (auto* b = qobject_cast<QAbstractButton*>(m_w.data()))
            b->click();
    }
    int RunModal() override
    {
        // exec() runs a nested event loop and comes back with the code that EndModal passes to
        // done(). A window that is no dialog cannot run modally and gives -1 at once.
        auto* d = qobject_cast<QDialog*>(m_w.data());
        return d ? d->exec() : -1;
    }
    void EndModal(int code) override
    {
        if (auto* d = qobject_cast<QDialog*>(m_w.data()))
            d->done(code);
    }
    Rect PartRect(int index) const override;

    Wnd* Owner() const { return m_owner; }
    // Null when Build made no widget for the object's kind, and again after Drop, so callers have
    // to test it.
    QWidget* Widget() const { return m_w; }
    // Where the children of this window go.
    QWidget* ContainerFor(const Wnd& child) const;
    // Unlike the destructor it leaves the peer itself in place, so the object that holds the peer
    // can still call it and finds m_w null.
    void Drop();  // the toolkit is going away: delete the widget now

    // Input from the toolkit.
    void UserFocusIn();
    void UserFocusOut();
    void ApplyColors();
    void ApplyFont();
    // KeptBytesValidator asks this to tell the program's own text, which it lets through at any
    // length, from what a person enters.
    bool Guarded() const { return m_guard > 0; }

    // kind-specific parts
    QPointer<QWidget> m_w;
    // The same widget as m_w, kept under its own type. Being set also marks the peer as a list
    // view, which several methods use to choose the viewport over the widget.
    QTreeView* m_view = nullptr;  // list view
    // Created without a toolkit parent, and setModel does not take ownership, so the destructor of
    // the peer deletes it.
    class ListModel* m_model = nullptr;
    // This and m_comboList are set together and are children of the plain box in m_w, which
    // deletes them. Both are null for a drop-down box, where m_w is the combo box itself, and that
    // is how the other methods tell the two forms apart.
    QLineEdit* m_comboEdit = nullptr;  // simple combo box
    QListWidget* m_comboList = nullptr;
    // Set for frames alone, so it also serves as the mark of a frame: ContainerFor puts views in
    // it, ClientRect measures it, and Show tests it.
    QWidget* m_central = nullptr;       // frame
    // Keyed by command id, with one action for each id: when two menu items share an id, the one
    // built later is kept here. Update(AButtons) walks the map to set the enabled and checked
    // states.
    std::map<int, QAction*> m_actions;  // frame menu items, toolbar buttons
    QTabBar* m_tabs = nullptr;          // property sheet
    QWidget* m_pages = nullptr;
    // In the order of the status bar's indicators, so the index given with APaneText is an index
    // into this vector. The labels belong to the status bar widget.
    std::vector<QLabel*> m_panes;  // status bar
    QTimer* m_idle = nullptr;

private:
    void Build();
    void BuildFrame();
    void BuildMenu(QMenu* menu, const std::vector<MenuItem>& items, class QMainWindow* frame);
    void BuildSheet();
    void FillList();
    void FillCombo();
    void FillToolBar();
    void SyncSelection();
    // Focus for a simple combo box has to go to its edit field, because the box around it is a
    // bare container that takes no keys.
    QWidget* FocusTarget() const
    {
        return m_view ? static_cast<QWidget*>(m_view) : m_comboEdit ? m_comboEdit : m_w.data();
    }
    QWidget* ParentWidget() const;
    // The line a person types in: an edit box's, a combo box's edit field; null for others.
    QLineEdit* TypedLine() const
    {
        // A drop-down combo box has a line edit only when it is editable; one that just offers a
        // choice falls through, fails the cast to QLineEdit below, and gives null.
        if (auto* cb = qobject_cast<QComboBox*>(m_w.data()); cb && cb->lineEdit())
            return cb->lineEdit();
        return m_comboEdit ? m_comboEdit : qobject_cast<QLineEdit*>(m_w.data());
    }

    Wnd* m_owner;
    // A count, not a flag, because guarded methods call one another: Update(AItems) on a combo box
    // raises it to 1, FillCombo to 2 and SyncSelection to 3. With a flag, the return of the
    // innermost would let signals through while the outer two are still writing.
    int m_guard = 0;
    // The timers have no toolkit parent, so the map owns them: KillTimer, Drop and the destructor
    // delete them. One left running would call OnTimer through a peer that no longer exists.
    std::map<int, QTimer*> m_timers;
    // Raises the count for its own scope, early returns and exceptions included. Inside QtPeer's
    // methods the name Guard means this struct; elsewhere in the file Guard(...) is the function
    // that keeps exceptions from the toolkit.
    struct Guard {
        explicit Guard(int& g) : g(g) { ++g; }
        ~Guard() { --g; }
        int& g;
    };
    friend class PeerFilter;
};

namespace qt {
QWidget* WidgetOf(const Wnd* wnd)
{
    if (!wnd || !wnd->Peer())
        return nullptr;
    // An object may carry a peer of another kind than this toolkit's; the checked cast gives null
    // for it instead of reading a foreign class.
    auto* p = dynamic_cast<QtPeer*>(wnd->Peer());
    return p ? p->Widget() : nullptr;
}

Wnd* WndOfWidget(QWidget* widget)
{
    // Matches the main widget of a peer exactly and does not climb: for a widget inside a control
    // the answer is null. PeerOfWidget is the search that climbs.
    auto it = g_byWidget.find(widget);
    return it == g_byWidget.end() ? nullptr : it->second->Owner();
}
}  // namespace qt

namespace {

// Climbs from any widget to the nearest one that a peer owns. From the edit field of a simple
// combo box it passes the field, finds the box around it and returns the combo box's peer. Null
// when the top is reached without a match.
QtPeer* PeerOfWidget(QWidget* w)
{
    while (w) {
        auto it = g_byWidget.find(w);
        if (it != g_byWidget.end())
            return it->second;
        w = w->parentWidget();
    }
    return nullptr;
}

// ---- widget classes ----

// The code point of a control's text at `at`, a surrogate pair whole, and its length there.
char32_t CodePointOf(const QString& text, qsizetype at, qsizetype& units)
{
    // QString keeps a code point beyond U+FFFF in two units. For "a" followed by U+1F600, position
    // 0 gives 'a' with a length of 1, and position 1 gives 0x1F600 with a length of 2, so a loop
    // stepping by the length does not land inside a pair. Half a pair standing alone is returned
    // as it is, with a length of 1. The position must lie inside the text.
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    units = pair ? 2 : 1;
    return pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
}

// Where the letter of a control's text that holds `at` starts, and where the letter starting at
// `at` ends, before `end`: letters as Letters.h parts a text.
qsizetype LetterStartAt(const QString& text, qsizetype at)
{
    // The scan begins at the start of the text and not at the position asked for, because the
    // object that finds letter starts is fed the code points in order and judges each after those
    // before it. An empty text gives 0.
    LetterStarts starts;
    qsizetype start = 0;
    for (qsizetype i = 0, units = 0; i <= at && i < text.size(); i += units)
        if (starts.Next(CodePointOf(text, i, units)))
            start = i;
    return std::min(start, at);
}

qsizetype LetterEndIn(const QString& text, qsizetype at, qsizetype end)
{
    // Scans from the start of the text for the same reason as LetterStartAt. It stops at the first
    // letter start behind the given position; the last letter runs to the end of the text. The cap
    // keeps the result inside the inserted stretch when a letter there goes on into the text that
    // follows.
    LetterStarts starts;
    qsizetype i = 0;
    for (qsizetype units = 0; i < text.size(); i += units)
        if (starts.Next(CodePointOf(text, i, units)) && i > at)
            break;
    return std::min(i, end);
}

// A box's typing limit counts the bytes its text is kept in (a letter beyond A to Z takes two or
// more), which the toolkit's own limit, counting characters, does not. What a paste or a key puts
// in is known: it replaces the selection, or goes in at the cursor. A paste keeps its letters up
// to the first that does not fit; typing stops at the first letter that does not fit: nothing
// typed after it enters (a narrower letter or a blank would leave a text nobody typed) until some
// of the text is taken away or typed over. A letter is kept or left out with its marks: a mark
// that does not fit is refused, and the letter it would join stays as it was. The program's own
// text is shown as it is.
class KeptBytesValidator : public QValidator {
public:
    // The line edit becomes the validator's parent and deletes it with itself. The toolkit asks
    // about a change after making it, so the state before it has to be kept all the time; three
    // signals are needed because the cursor or the selection can move while the text stays the
    // same.
    KeptBytesValidator(int limit, QLineEdit* line) : QValidator(line), m_line(line), m_nLimit(limit)
    {
        // The box as it stands before a change; the toolkit tells these after it.
        Remember();
        connect(line, &QLineEdit::textChanged, this, &KeptBytesValidator::Remember);
        connect(line, &QLineEdit::selectionChanged, this, &KeptBytesValidator::Remember);
        connect(line, &QLineEdit::cursorPositionChanged, this, &KeptBytesValidator::Remember);
    }
    // A new limit may leave room again, so the stop that the old one caused is lifted.
    void SetLimit(int limit)
    {
        m_nLimit = limit;
        m_bStopped = false;
    }
    // The toolkit calls this with the text as it would become. Invalid makes it go back to the old
    // text; Acceptable lets the change stand, and input and cursor may be rewritten here to let in
    // a part of it. The method is const by its base class, which is why the memory of a stop is
    // mutable.
    State validate(QString& input, int& cursor) const override
    {
        // Text written by the program comes in while the peer is guarded and is accepted whatever
        // its length.
        if (const QtPeer* peer = PeerOfWidget(m_line); peer && peer->Guarded())
            return Acceptable;
        // Taking letters away never makes a text too long (the program's own may be longer).
        const qsizetype most = std::min(input.size(), m_shown.size());
        // Counts how much of the start and of the end the old and the new text share. When the two
        // cover the new text whole, letters were only taken away: from "abcd" to "abd" the head is
        // 2 and the tail 1, together the 3 letters left. The tail is limited to what the head has
        // not used, or repeated letters would be counted twice.
        qsizetype head = 0;
        while (head < most && input[head] == m_shown[head])
            ++head;
        qsizetype tail = 0;
        while (tail < most - head && input[input.size() - 1 - tail] == m_shown[m_shown.size() - 1 - tail])
            ++tail;
        if (head + tail == input.size())
            return Acceptable;
        // What the change put in, in place of the text it replaced: [from, end) of the input. A
        // change of another shape (an input method's, an undo) is taken whole or refused whole.
        const qsizetype from = m_selFrom, end = input.size() - (m_shown.size() - m_selTo);
        const bool known = from <= end && QStringView(input).left(from) == QStringView(m_shown).left(from) &&
                           QStringView(input).mid(end) == QStringView(m_shown).mid(m_selTo);
        const bool fits = Bytes(input) <= m_nLimit;
        if (!known)
            return fits ? Acceptable : Invalid;
        // Typing over a selection changes the text: typing goes on from there.
        const bool addsOnly = m_selFrom == m_selTo;
        // The stop holds while the box still shows the text at which a letter was turned away.
        // Once letters are deleted the texts differ and typing is free again, without the flag
        // having to be cleared.
        if (addsOnly && m_bStopped && m_shown == m_stoppedAt)
            return Invalid;
        if (fits)
            return Acceptable;
        // The letters put in that fit, the first with what of the text before it it joins.
        const qsizetype start = LetterStartAt(input, from);
        const QString before = input.left(start);
        const QString after = input.mid(end);
        // With a limit of 5, "abc" shown, the cursor at its end and "defg" pasted, start is 3.
        // With "d" the text has 4 bytes and with "e" 5, both within the limit; "f" would make 6,
        // and the loop ends with kept at 5. The box gets "abcde" with the cursor at 5, and that
        // text is remembered as the stop.
        qsizetype kept = start;
        for (qsizetype next; kept < end; kept = next) {
            next = LetterEndIn(input, kept, end);
            // The text behind the insertion is part of the sum, so a paste in the middle cannot
            // push the whole over the limit. The loop ends at the first letter that is too much,
            // even if a later, narrower one would fit.
            if (Bytes(before + input.mid(start, next - start) + after) > m_nLimit)
                break;
        }
        m_bStopped = true;
        // Not one whole letter fits. The change is refused and the text stays as shown, so that is
        // the text the stop is tied to; after a partial paste it is the shortened text instead.
        if (kept == start) {
            m_stoppedAt = m_shown;
            return Invalid;
        }
        input = before + input.mid(start, kept - start) + after;
        cursor = int(kept);
        m_stoppedAt = input;
        return Acceptable;
    }

private:
    // Measures the text in the form the program stores it, through the same conversion the edit
    // slots use, so the limit here and the stored length agree.
    static int Bytes(const QString& text) { return int(FromControl(text).size()); }
    // Runs after a change has settled, which makes it the state before the next one. Without a
    // selection both ends are the cursor's position, and validate reads equal ends as a plain
    // insertion.
    void Remember()
    {
        m_shown = m_line->text();
        m_selFrom = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        m_selTo = m_line->hasSelectedText() ? m_line->selectionEnd() : m_selFrom;
    }

    QLineEdit* m_line;
    int m_nLimit;
    QString m_shown;                       // the box's text before the change asked about
    qsizetype m_selFrom = 0, m_selTo = 0;  // the selection it had then, or the cursor
    mutable bool m_bStopped = false;
    mutable QString m_stoppedAt;  // the text when a letter did not fit
};

// A window that paints itself through its object.
class PaintWidget : public QWidget {
public:
    PaintWidget(QtPeer* peer, QWidget* parent, Qt::WindowFlags flags = {}) : QWidget(parent, flags), m_peer(peer) {}
    // Not owned. The peer deletes this widget, and the object is fetched through the peer for each
    // event, so Rebind takes effect here as well.
    QtPeer* m_peer;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setClipRect(e->rect());
        DC dc(MakePainterDC(&p, this));
        // The object paints through the DC made for this painter, which is valid for this event
        // only. An exception from OnPaint is stopped here, before it reaches the toolkit's
        // painting code.
        GuardPaint([&] { m_peer->Owner()->OnPaint(dc); });
    }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        // The rectangle is stored before OnSize, so that a handler asking the object for its
        // rectangle gets the new one.
        m_peer->Owner()->StoreRect(FromQ(geometry()));
        Guard([&] { m_peer->Owner()->OnSize(width(), height()); });
    }
};

// A push button that the object may draw itself (kOwnerDraw).
class ButtonWidget : public QPushButton {
public:
    ButtonWidget(QtPeer* peer, QWidget* parent) : QPushButton(parent), m_peer(peer) {}
    QtPeer* m_peer;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        Wnd* o = m_peer->Owner();
        // The style is read at each painting, so a button can change between the toolkit's look
        // and its own by a new style and a repaint.
        if (!(o->GetStyle() & kOwnerDraw)) {
            QPushButton::paintEvent(e);
            return;
        }
        QPainter p(this);
        DC dc(MakePainterDC(&p, this));
        DrawItemState state;
        state.selected = isDown();
        state.focused = hasFocus();
        state.disabled = !isEnabled();
        state.hot = underMouse();
        GuardPaint([&] { static_cast<Button*>(o)->DrawItem(dc, Rect{0, 0, width(), height()}, state); });
    }
};

// A radio button whose group is kept by the framework (not exclusive in the toolkit): a click
// checks it, and a click on the checked one leaves it checked.
class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override { setChecked(true); }
};

// A group box as classic dialogs draw it: an etched frame whose top line runs through the
// middle of the caption.
class GroupBoxWidget : public QWidget {
public:
    GroupBoxWidget(QtPeer* peer, QWidget* parent) : QWidget(parent), m_peer(peer)
    {
        // The group box covers the controls that stand inside its frame. Passing mouse events
        // through keeps it from taking the clicks meant for what lies around and beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QtPeer* m_peer;
    QString m_title;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QFontMetrics fm = fontMetrics();
        // With a font 16 pixels high the top line lies at 8, the middle of the caption. The 2
        // pixels taken off the width and height leave room for the light copy drawn one right and
        // one down: drawRect reaches one pixel past the rectangle's size, so the copy ends on the
        // widget's last pixel.
        const int top = fm.height() / 2;
        const QRect box(0, top, width() - 2, height() - top - 2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(box);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(box.translated(1, 1));
        if (m_title.isEmpty())
            return;
        const int x = fm.averageCharWidth() + 2;
        const int w = fm.horizontalAdvance(m_title) + 4;
        // The caption's ground is filled in the parent's colour to break the line that runs behind
        // the text. The fill starts 2 pixels before the text and is 4 wider than it, which leaves
        // a small gap at each side.
        QColor back = palette().color(QPalette::Window);
        if (QWidget* pw = parentWidget())
            back = pw->palette().color(QPalette::Window);
        p.fillRect(QRect(x - 2, 0, w, fm.height()), back);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRect(x, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }
};

// Serves both dialogs and property sheets, so the handlers find out by a checked cast which of the
// two the object is.
class DialogWidget : public QDialog {
public:
    DialogWidget(QtPeer* peer, QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags), m_peer(peer) {}
    QtPeer* m_peer;

    // The toolkit comes here for the close button and for Escape. The base method is not called,
    // so the window stays open until the object decides; it closes the dialog itself, through
    // EndModal.
    void reject() override
    {
        Guard([&] {
            Wnd* o = m_peer->Owner();
            if (auto* d = dynamic_cast<Dialog*>(o))
                d->CloseRequested();
            else if (auto* s = dynamic_cast<PropertySheet*>(o))
                s->CloseRequested();
        });
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Starts as true on purpose: if the handler throws, the key counts as used and the
        // toolkit's default for it, such as Escape closing the dialog, does not run on top of a
        // failure.
        bool handled = true;
        Guard([&] { handled = HandleKey(e); });
        if (!handled)
            QDialog::keyPressEvent(e);
    }
    // True when the dialog's object took the key.
    bool HandleKey(QKeyEvent* e)
    {
        Wnd* o = m_peer->Owner();
        const int key = FromQtKey(e->key());
        if (key == KeyReturn) {
            // Return presses the button that has the focus, ahead of the dialog's default button.
            // Otherwise the key goes on to the object.
            if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
                b->click();
                return true;
            }
        }
        if (key == KeyF1 || key == KeyReturn || key == KeyEscape) {
            // A property sheet has fixed meanings for these keys: Escape asks to close, Return
            // presses OK and F1 sends a help notification. For a dialog the object's OnKeyDown
            // decides, and a key it declines goes to the toolkit.
            if (auto* s = dynamic_cast<PropertySheet*>(o)) {
                if (key == KeyEscape)
                    s->CloseRequested();
                else if (key == KeyReturn)
                    s->PressButton(IDOK);
                else {
                    Notify n;
                    n.code = HelpRequest;
                    s->OnNotify(n);
                }
                return true;
            }
            if (o->OnKeyDown(key, FromQtModifiers(e->modifiers())))
                return true;
        }
        return false;
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        Guard([&] { HandleContextMenu(e); });
    }
    void HandleContextMenu(QContextMenuEvent* e)
    {
        auto* d = dynamic_cast<Dialog*>(m_peer->Owner());
        if (!d)
            return;
        // Zero stands for the dialog itself. childAt finds the innermost widget under the mouse,
        // which may be part of a control, so the search climbs to its peer; if that leads to the
        // dialog, no control was hit, the id stays 0 and the notification names the dialog as its
        // source.
        int id = 0;
        if (QWidget* child = childAt(e->pos()))
            if (QtPeer* p = PeerOfWidget(child))
                if (p->Owner() != d)
                    id = p->Owner()->GetDlgCtrlID();
        Notify n;
        n.id = id;
        n.code = ContextMenu;
        n.point = Point{e->globalPos().x(), e->globalPos().y()};
        n.from = id ? d->GetDlgItem(id) : d;
        d->OnNotify(n);
    }
};

// The main window. Closing it is a request to the object, not something the toolkit carries out.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(QtPeer* peer) : m_peer(peer) {}
    QtPeer* m_peer;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The event is refused so that the window stays as it is, and OnClose runs from the event
        // loop afterwards. It may destroy the frame, which must not happen while this handler of
        // the same window is still on the stack. The application is the timer's context, not the
        // window.
        e->ignore();
        auto* frame = static_cast<FrameWnd*>(m_peer->Owner());
        QTimer::singleShot(0, qApp, GuardedSlot([frame] { frame->OnClose(); }));
    }
};

// The client area of the frame: the view fills it.
class CentralWidget : public QWidget {
public:
    using QWidget::QWidget;

    // No smaller than its views' least sizes.
    QSize minimumSizeHint() const override
    {
        // Takes the larger width and the larger height separately: views of at least 300 by 200
        // and 250 by 400 give 300 by 400. The main window's layout asks again after
        // Update(AMinSize) calls updateGeometry.
        QSize least(0, 0);
        for (QObject* c : children())
            if (auto* w = qobject_cast<QWidget*>(c))
                least = least.expandedTo(w->minimumSize());
        return least;
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        // Views are not in a layout, so they are stretched by hand; hidden ones too, which have
        // the right size when they are shown.
        for (QObject* c : children())
            if (auto* w = qobject_cast<QWidget*>(c))
                w->setGeometry(rect());
    }
};

}  // namespace

// The rows of a list view, read straight from the object.
class ListModel : public QAbstractTableModel {
public:
    // Keeps no copy of the rows, so the object must be changed first and the view told right
    // after, through Reset or RowInserted. In between, the view's idea of the row count and the
    // object's differ.
    explicit ListModel(QtPeer* peer) : m_peer(peer) {}
    ListCtrl* L() const { return static_cast<ListCtrl*>(m_peer->Owner()); }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : L()->GetItemCount(); }
    int columnCount(const QModelIndex& parent) const override
    {
        // A list without columns still reports one, because a table of no columns has no cells and
        // the view would show no rows. Update(AItems) hides the heading in that case.
        return parent.isValid() ? 0 : std::max(1, L()->GetColumnCount());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return ShownQ(L()->GetItemText(index.row(), index.column()));
        // The row height given here decides the layout. Since the view is set to uniform rows, it
        // measures one row and uses the result for the others.
        if (role == Qt::SizeHintRole)
            return QSize(L()->GetColumnWidth(index.column()), L()->GetRowHeight());
        return QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // The single column reported for a list without columns has no heading in the object, so
        // the section is checked against the real count before it is looked up.
        if (o != Qt::Horizontal || section >= L()->GetColumnCount())
            return QVariant();
        if (role == Qt::DisplayRole)
            return ToQ(L()->GetColumn(section).text);
        if (role == Qt::TextAlignmentRole) {
            const int f = L()->GetColumn(section).format;
            return int((f == LVCFMT_RIGHT    ? Qt::AlignRight
                        : f == LVCFMT_CENTER ? Qt::AlignHCenter
                                             : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        }
        return QVariant();
    }
    void Reset()
    {
        // Makes the view forget its rows, columns and measured sizes and ask for them again, which
        // a new font or a new set of columns needs.
        beginResetModel();
        endResetModel();
    }
    // The object already holds the row (the model reads it live); the view is told of it alone.
    void RowInserted(int row)
    {
        beginInsertRows({}, row, row);
        endInsertRows();
    }

private:
    QtPeer* m_peer;
};

namespace {

// A drop-down combo box whose chosen text, when wider than its field, ends in an ellipsis and
// shows whole in the box's tip.
class ElidingComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // The room of the chosen text: the style draws it a pixel in from each side of its field.
    int TextRoom() const
    {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        return style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width() - 2;
    }
    void paintEvent(QPaintEvent* e) override
    {
        // An editable box shows its text in a line edit lying over it, which scrolls; only the
        // fixed text of a plain drop-down is cut.
        if (isEditable()) {
            QComboBox::paintEvent(e);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        painter.drawComplexControl(QStyle::CC_ComboBox, opt);
        // The frame and arrow are drawn from the option first, then the label with the shortened
        // text. The option is a local copy, so currentText() still gives the whole text to the tip
        // and to the program.
        opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, TextRoom());
        painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
    }
    bool event(QEvent* e) override
    {
        // A tip set through the object goes before this one and is left to the base class.
        // Returning true ends the event; otherwise the toolkit would go on looking for a tip to
        // show.
        if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && !isEditable()) {
            const QString text = currentText();
            if (TextWidth(font(), text) > TextRoom())
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text, this);
            else
                QToolTip::hideText();
            return true;
        }
        return QComboBox::event(e);
    }
};

// The rows of a list box whose names give way: a row cut for want of room shows whole in its tip.
class CutRowTips : public QObject {
public:
    CutRowTips(QtPeer* peer, QListWidget* list) : QObject(list), m_peer(peer), m_list(list) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // False lets the event go on to the list as usual when it is no tip request or when the
        // list's names are not meant to be cut.
        if (e->type() != QEvent::ToolTip || !m_peer->Owner()->TextGivesWay())
            return false;
        const QPoint at = static_cast<QHelpEvent*>(e)->pos();
        const QListWidgetItem* item = m_list->itemAt(at);
        // The list draws its text this far in from each side of the row. With a style margin of 2
        // the value is 3, so a viewport of 100 pixels leaves 94 for the text, and a name wider
        // than that has been cut.
        const int margin = m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_list) + 1;
        if (item && TextWidth(m_list->font(), item->text()) > m_list->viewport()->width() - 2 * margin)
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), item->text(), m_list->viewport());
        else
            QToolTip::hideText();
        return true;
    }

private:
    QtPeer* m_peer;
    QListWidget* m_list;
};

// A report list: the toolkit gives the headings, scrolling and row geometry; the object paints
// every row (DrawItem) and keeps the selection.
class ReportView : public QTreeView {
public:
    ReportView(QtPeer* peer, QWidget* parent) : QTreeView(parent), m_peer(peer)
    {
        setRootIsDecorated(false);
        setUniformRowHeights(true);
        setItemsExpandable(false);
        setSelectionMode(QAbstractItemView::NoSelection);
        setAllColumnsShowFocus(true);
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
        header()->setHighlightSections(false);
        setFrameShape(QFrame::Box);
    }
    QtPeer* m_peer;
    // True while the object refits its columns after a resize. A refit can change the scroll bars
    // and so resize the viewport again; the flag keeps that second event from starting another
    // refit.
    bool m_refitting = false;
    ListCtrl* L() const { return static_cast<ListCtrl*>(m_peer->Owner()); }

    // The row across all its columns in viewport coordinates, moved left by the horizontal scroll.
    // A row the view cannot place yet is worked out from the first visible one: with row 10 at the
    // top and rows of 18 pixels, row 12 begins at (12 - 10) * 18 = 36. Right and bottom lie one
    // past the last pixel, as in the framework's other rectangles.
    Rect RowRect(int row) const
    {
        const int x = -horizontalOffset();
        const int width = header()->length();
        QRect r = visualRect(model()->index(row, 0));
        if (!r.isValid()) {
            const int h = L()->GetRowHeight();
            const int first = indexAt(QPoint(0, 0)).row();
            const int top = first < 0 ? row * h : (row - first) * h;
            return Rect{x, top, x + width, top + h};
        }
        return Rect{x, r.top(), x + width, r.top() + r.height()};
    }

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ListCtrl* l = L();
        const int row = index.row();
        // The view may still hold an index for a row that the object has already removed, so the
        // row is checked against the live count before the object is asked to draw it.
        if (row < 0 || row >= l->GetItemCount())
            return;
        DC dc(MakePainterDC(painter, viewport()));
        DrawRowInfo info;
        info.item = row;
        info.rect = RowRect(row);
        // The vertical place comes from the view, which is drawing this strip now. QRect's
        // bottom() is the last pixel inside: a row from 18 with a height of 18 has 35 there, and
        // adding 1 gives the 36 the framework's rectangles use.
        info.rect.top = option.rect.top();
        info.rect.bottom = option.rect.bottom() + 1;
        info.state = l->GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED | LVIS_DROPHILITED);
        info.listHasFocus = hasFocus();
        // The row is filled to the right edge of the list.
        dc.FillSolidRect(Rect{info.rect.right, info.rect.top, viewport()->width(), info.rect.bottom},
                         l->GetTextBkColor());
        GuardPaint([&] { l->DrawItem(dc, info); });
    }
    void paintEvent(QPaintEvent* e) override
    {
        {
            // Fills the area behind the rows, also where the list has none. The inner block ends
            // this painter before the base class opens its own on the same viewport; two painters
            // on one widget at the same time are not allowed.
            QPainter p(viewport());
            p.fillRect(e->rect(), ToQ(L()->GetBkColor()));
        }
        QTreeView::paintEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        // The base handler is not called, so the focus it would have given is set here. A left
        // press on a row stores the selection in the object, asks for a repaint and reports
        // ItemChanged, then ItemClick. A press below the last row reports ItemClick with row -1
        // and leaves the selection alone. A right press is ignored, which passes it on.
        setFocus(Qt::MouseFocusReason);
        const int row = indexAt(e->pos()).row();
        if (e->button() == Qt::LeftButton) {
            if (row >= 0) {
                L()->SetSelectionFromUser({row}, row);
                viewport()->update();
                L()->NotifyParent(ItemChanged, row);
            }
            L()->NotifyParent(ItemClick, row);
        } else if (e->button() == Qt::RightButton) {
            e->ignore();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        const int row = indexAt(e->pos()).row();
        L()->NotifyParent(ItemDoubleClick, row);
    }
    bool viewportEvent(QEvent* e) override
    {
        if (e->type() == QEvent::Resize && !m_refitting) {
            // The base class lays out the rows and scroll bars first, so the object refits its
            // columns to the size that holds in the end.
            const bool result = QTreeView::viewportEvent(e);
            m_refitting = true;
            Guard([&] { L()->OnRowsAreaResized(); });
            m_refitting = false;
            return result;
        }
        if (e->type() == QEvent::ToolTip) {
            const QPoint at = static_cast<QHelpEvent*>(e)->pos();
            const int row = indexAt(at).row();
            // The heading finds the column from the horizontal position, which stays right after
            // the user has resized columns. An empty answer from the object hides a tip left from
            // another cell.
            const int column = header()->logicalIndexAt(at.x());
            std::string tip;
            if (row >= 0 && column >= 0)
                Guard([&] { tip = L()->CellTip(row, column); });
            if (tip.empty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), ToQ(tip), viewport());
            return true;
        }
        return QTreeView::viewportEvent(e);
    }
    // Moves and releases are swallowed, because the view would otherwise start drags and
    // selections of its own. The object still hears of them: the peer's filter on the viewport
    // runs earlier.
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* e) override
    {
        ListCtrl* l = L();
        int row = l->FocusedItem();
        // The next row is kept within the list: with 5 rows and the last one (4) focused, Down
        // gives min(4, 5) = 4, the same row, and nothing is stored or reported. Keys not listed
        // are ignored, which hands them on to the parent.
        int next = row;
        switch (e->key()) {
        case Qt::Key_Up: next = std::max(0, row - 1); break;
        case Qt::Key_Down: next = std::min(l->GetItemCount() - 1, row + 1); break;
        case Qt::Key_Home: next = 0; break;
        case Qt::Key_End: next = l->GetItemCount() - 1; break;
        default: e->ignore(); return;
        }
        if (next >= 0 && next != row) {
            // The object is changed before the scroll and the repaint, as both show what it holds;
            // the parent is told last, when the list is up to date.
            l->SetSelectionFromUser({next}, next);
            scrollTo(model()->index(next, 0));
            viewport()->update();
            l->NotifyParent(ItemChanged, next);
        }
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QTreeView::focusInEvent(e);
        // The rows are painted differently with and without the focus (listHasFocus), so a change
        // of focus needs a repaint.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QTreeView::focusOutEvent(e);
        viewport()->update();
    }
};

}  // namespace

// Input of every peer's widget: focus, mouse, keys.
class PeerFilter : public QObject {
public:
    // An event filter sees the events before the widget does: true keeps an event from the widget,
    // false lets it through. The constructor of QtPeer makes the widget the filter's parent, so
    // the two go together.
    explicit PeerFilter(QtPeer* peer) : QObject(nullptr), m_peer(peer) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Starts as false, so when the object's handler throws, the widget still gets the event
        // and behaves as usual.
        bool handled = false;
        Guard([&] { handled = Filter(e); });
        return handled;
    }

private:
    bool Filter(QEvent* e)
    {
        Wnd* o = m_peer->Owner();
        switch (e->type()) {
        case QEvent::FocusIn: m_peer->UserFocusIn(); break;
        case QEvent::FocusOut: m_peer->UserFocusOut(); break;
        case QEvent::Enter: o->OnMouseEnter(); break;
        case QEvent::Leave: o->OnMouseLeave(); break;
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            o->OnMouseMove(Flags(m), Point{m->pos().x(), m->pos().y()});
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            // A left press or double click is withheld from the widget when the object says it has
            // used it. The other mouse events are reported and then go on. The position is in the
            // coordinates of the widget that received the event: for a list, its viewport.
            if (m->button() == Qt::LeftButton && o->OnLButtonDown(Flags(m), Point{m->pos().x(), m->pos().y()}))
                return true;
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && o->OnLButtonDblClk(Flags(m), Point{m->pos().x(), m->pos().y()}))
                return true;
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton)
                o->OnLButtonUp(Flags(m), Point{m->pos().x(), m->pos().y()});
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Dialogs are left out because DialogWidget passes keys to OnKeyDown itself, after its
            // own handling of Return; with this filter as well, the object would get such a key
            // twice.
            if (o->Kind() != WndKind::Dialog && o->OnKeyDown(FromQtKey(k->key()), FromQtModifiers(k->modifiers())))
                return true;
            break;
        }
        default: break;
        }
        return false;
    }

private:
    static unsigned Flags(QMouseEvent* m)
    {
        // Built from the buttons held at the time of the event, not the one that caused it. On a
        // release of the left button, MK_LBUTTON is therefore already absent.
        unsigned f = 0;
        if (m->buttons() & Qt::LeftButton)
            f |= MK_LBUTTON;
        if (m->buttons() & Qt::RightButton)
            f |= MK_RBUTTON;
        if (m->buttons() & Qt::MiddleButton)
            f |= MK_MBUTTON;
        if (m->modifiers() & Qt::ShiftModifier)
            f |= MK_SHIFT;
        if (m->modifiers() & Qt::ControlModifier)
            f |= MK_CONTROL;
        return f;
    }
    QtPeer* m_peer;
};

// ---- QtPeer ----

QtPeer::QtPeer(Wnd& owner) : m_owner(&owner)
{
    // The map entry and the filter follow only after Build, so the filter reports none of the
    // events that building causes.
    g_peers.insert(this);
    Build();
    if (m_w) {
        g_byWidget[m_w] = this;
        auto* filter = new PeerFilter(this);
        filter->setParent(m_w);
        m_w->installEventFilter(filter);
        // A scroll area's mouse events go to its viewport, and the keys of a simple combo box go
        // to its edit field. The filter on m_w alone would see neither.
        if (m_view)
            m_view->viewport()->installEventFilter(filter);
        if (m_comboEdit)
            m_comboEdit->installEventFilter(filter);
    }
}

QtPeer::~QtPeer()
{
    // The order matters. The peer is taken out of the lookups and m_w cleared first, so that
    // whatever runs during the deletion finds no widget; then the connections are cut, so that no
    // slot is called with a half-destroyed peer; the widget itself goes last.
    g_peers.erase(this);
    for (auto& t : m_timers)
        delete t.second;
    m_timers.clear();
    if (m_w) {
        g_byWidget.erase(m_w);
        QWidget* w = m_w;
        m_w = nullptr;
        w->disconnect();
        // Hiding a dialog that is running modally ends its event loop, so exec() gets to return.
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->hide();
        if (auto* tb = qobject_cast<QToolBar*>(w))
            if (auto* mw = qobject_cast<QMainWindow*>(tb->parentWidget()))
                mw->removeToolBar(tb);
        delete w;
    }
    // The view has gone with its widget by now, here or earlier in Drop, so no view is left
    // reading from the model.
    delete m_model;
}

// The same steps as the destructor has for timers and widget. The model stays for the destructor,
// and a second call finds m_w null and does nothing.
void QtPeer::Drop()
{
    for (auto& t : m_timers)
        delete t.second;
    m_timers.clear();
    if (m_w) {
        g_byWidget.erase(m_w);
        QWidget* w = m_w;
        m_w = nullptr;
        w->disconnect();
        delete w;
    }
}

QWidget* QtPeer::ParentWidget() const
{
    // Null means a top-level window. That is also the answer when the parent object has no window
    // yet, so a parent must get its peer before its children do.
    Wnd* parent = m_owner->GetParent();
    if (!parent || !parent->Peer())
        return nullptr;
    auto* p = dynamic_cast<QtPeer*>(parent->Peer());
    return p ? p->ContainerFor(*m_owner) : nullptr;
}

QWidget* QtPeer::ContainerFor(const Wnd& child) const
{
    // A frame's views belong in its central area, while its tool bar and status bar go to the main
    // window, which arranges them around that area. In a property sheet the pages go into the page
    // area and the buttons directly into the dialog.
    if (m_central && child.Kind() != WndKind::ToolBar && child.Kind() != WndKind::StatusBar &&
        child.Kind() != WndKind::Popup)
        return m_central;
    if (m_pages && child.Kind() == WndKind::PropertyPage)
        return m_pages;
    return m_w;
}

// Cases ending in return (frame, dialogs, pages and the two bars) finish their windows themselves.
// Those ending in break meet at the common part below, which sets place, font, colours, enabled
// state, limit, tip, cursor and visibility. A case that calls Update or a Fill method must set m_w
// before it, since these work on m_w.
void QtPeer::Build()
{
    Wnd& o = *m_owner;
    QWidget* parent = ParentWidget();
    const uint32_t style = o.GetStyle();
    QWidget* w = nullptr;
    switch (o.Kind()) {
    case WndKind::Window:
    case WndKind::View: {
        auto* pw = new PaintWidget(this, parent);
        if (o.Kind() == WndKind::View) {
            // The view promises to paint its whole area, so the toolkit does not erase it first,
            // which would flicker. Strong focus lets it take keys after a click or by Tab.
            pw->setAttribute(Qt::WA_OpaquePaintEvent);
            pw->setFocusPolicy(Qt::StrongFocus);
        }
        w = pw;
        break;
    }
    case WndKind::Popup: {
        // A popup hangs on the top-level window rather than on the control that opened it, so it
        // is not cut off at that control's edges and still goes when the window goes.
        QWidget* top = parent ? parent->window() : nullptr;
        w = new PaintWidget(this, top, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        w->setAttribute(Qt::WA_OpaquePaintEvent);
        break;
    }
    case WndKind::Frame:
        m_w = new FrameWidget(this);
        BuildFrame();
        return;
    case WndKind::Dialog:
    case WndKind::PropertySheet: {
        // The owner is the parent, or else the main window. A modal dialog that is open overrides
        // both: a new dialog owned by a window behind it would be blocked by it.
        QWidget* owner = parent;
        if (!owner)
            if (Application* app = App(); app && app->m_pMainWnd)
                owner = WidgetOf(app->m_pMainWnd);
        if (QWidget* modal = QApplication::activeModalWidget())
            owner = modal;
        Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        auto* dlg = dynamic_cast<Dialog*>(&o);
        if (dlg && (dlg->Template().style & kContextHelpButton))
            flags |= Qt::WindowContextHelpButtonHint;
        // Replaces the flags instead of adding to them, so a dialog without a caption has no help
        // button either, whatever its template asks for.
        if (dlg && (dlg->Template().style & kNoCaption))
            flags = Qt::Dialog | Qt::FramelessWindowHint;
        auto* d = new DialogWidget(this, owner, flags);
        d->setWindowTitle(TitleQ(o.GetWindowText()));
        d->setAutoFillBackground(true);
        // Dialogs take their font and fixed size from the template and the stored rectangle, at
        // least 1 by 1. Sheets have no template; BuildSheet works out their size from the page
        // area.
        if (dlg) {
            d->setFont(DialogQFont(dlg->Template().font.face, dlg->Template().font.points));
            const Rect r = o.StoredRect();
            d->setFixedSize(std::max(1, r.Width()), std::max(1, r.Height()));
        }
        m_w = d;
        if (o.Kind() == WndKind::PropertySheet)
            BuildSheet();
        ApplyColors();
        return;
    }
    case WndKind::PropertyPage: {
        auto* page = new PaintWidget(this, parent);
        auto* dlg = static_cast<Dialog*>(&o);
        page->setFont(DialogQFont(dlg->Template().font.face, dlg->Template().font.points));
        page->setAutoFillBackground(true);
        const Rect r = o.StoredRect();
        // A page sits at the corner of the page area, so only the size of its rectangle is used.
        // Whether it shows is decided by Update(ASelection), which shows the page at the active
        // index and hides the rest.
        page->setGeometry(0, 0, r.Width(), r.Height());
        m_w = page;
        ApplyColors();
        return;
    }
    case WndKind::ToolBar: {
        auto* frame = qobject_cast<QMainWindow*>(parent);
        auto* tb = new QToolBar("Toolbar", frame);
        tb->setObjectName("fwToolBar");
        tb->setIconSize(QSize(32, 32));
        tb->setMovable(true);
        tb->setFloatable(true);
        if (frame)
            frame->addToolBar(Qt::TopToolBarArea, tb);
        // Fires when the user drags the bar loose or drops it, but also when Update(ADock) moves
        // it; the guard tells the two apart. A side the main window does not report counts as the
        // top.
        QObject::connect(tb, &QToolBar::topLevelChanged, tb, GuardedSlot([this, tb](bool floating) {
                             if (m_guard)
                                 return;
                             unsigned side = DockTop;
                             if (auto* mw = qobject_cast<QMainWindow*>(tb->parentWidget())) {
                                 switch (mw->toolBarArea(tb)) {
                                 case Qt::LeftToolBarArea: side = DockLeft; break;
                                 case Qt::RightToolBarArea: side = DockRight; break;
                                 case Qt::BottomToolBarArea: side = DockBottom; break;
                                 default: break;
                                 }
                             }
                             static_cast<ToolBar*>(m_owner)->SetDockFromUser(side, floating);
                         }));
        m_w = tb;
        FillToolBar();
        tb->setVisible(o.VisibleFlag());
        return;
    }
    case WndKind::StatusBar: {
        auto* frame = qobject_cast<QMainWindow*>(parent);
        auto* sb = new QStatusBar(frame);
        if (frame)
            frame->setStatusBar(sb);
        m_w = sb;
        Update(AButtons, -1);
        sb->setVisible(o.VisibleFlag());
        return;
    }
    case WndKind::PushButton: {
        auto* b = new ButtonWidget(this, parent);
        b->setText(ToQ(o.GetWindowText()));
        // The toolkit makes push buttons in a dialog take turns as the default one when they get
        // the focus. Turned off, the button with kDefault stays the default.
        b->setAutoDefault(false);
        b->setDefault((style & kDefault) != 0);
        QObject::connect(b, &QPushButton::clicked, b,
                         GuardedSlot([this] { static_cast<Button*>(m_owner)->ClickedByUser(); }));
        QObject::connect(b, &QPushButton::pressed, b,
                         GuardedSlot([this] { static_cast<Button*>(m_owner)->SetPressedFlag(true); }));
        QObject::connect(b, &QPushButton::released, b,
                         GuardedSlot([this] { static_cast<Button*>(m_owner)->SetPressedFlag(false); }));
        w = b;
        break;
    }
    case WndKind::CheckBox:
    case WndKind::RadioButton: {
        // The text and the check mark are set before the slot is connected, and clicked is sent
        // for clicks, not for setChecked. The object's ClickedByUser thus hears of clicks alone.
        QAbstractButton* b;
        if (o.Kind() == WndKind::CheckBox)
            b = new QCheckBox(ToQ(o.GetWindowText()), parent);
        else {
            auto* r = new RadioWidget(ToQ(o.GetWindowText()), parent);
            r->setAutoExclusive(false);
            b = r;
        }
        b->setChecked(static_cast<Button*>(&o)->GetCheck() != 0);
        QObject::connect(b, &QAbstractButton::clicked, b, GuardedSlot([this] {
                             if (m_guard)
                                 return;
                             static_cast<Button*>(m_owner)->ClickedByUser();
                         }));
        w = b;
        break;
    }
    case WndKind::GroupBox: {
        auto* g = new GroupBoxWidget(this, parent);
        g->m_title = StripMnemonic(ToQ(o.GetWindowText()));
        w = g;
        break;
    }
    case WndKind::StaticText:
    case WndKind::StaticIcon: {
        auto* l = new QLabel(parent);
        // Text that looks like markup is shown as it was written; left to itself, a label guesses
        // and may format it.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(o.Kind() == WndKind::StaticText);
        l->setAlignment((style & kCenter)  ? Qt::AlignHCenter | Qt::AlignTop
                        : (style & kRight) ? Qt::AlignRight | Qt::AlignTop
                                           : Qt::AlignLeft | Qt::AlignTop);
        if (style & kSunken)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w = l;
        m_w = l;
        Update(o.Kind() == WndKind::StaticIcon ? AIcon : AText, -1);
        break;
    }
    case WndKind::Edit: {
        if (style & kMultiLine) {
            auto* t = new QPlainTextEdit(parent);
            t->setPlainText(ToQ(o.GetWindowText()));
            t->setReadOnly(style & kReadOnly);
            // A box that only shows lines keeps the thin margin of a classic dialog's box, so
            // that the lines its height was given for stand without a scroll bar.
            if (style & kReadOnly)
                t->document()->setDocumentMargin(1);
            // textChanged is sent for the program's setPlainText as well, so the guard test is
            // what keeps Update(AText) from being reported as typing. The text is stored before
            // the parent is told, so that a handler reads the new one.
            QObject::connect(t, &QPlainTextEdit::textChanged, t, GuardedSlot([this, t] {
                                 if (m_guard)
                                     return;
                                 m_owner->StoreText(FromControl(t->toPlainText()));
                                 m_owner->NotifyParent(EditChange);
                             }));
            w = t;
        } else {
            auto* l = new QLineEdit(parent);
            l->setText(ToQ(o.GetWindowText()));
            l->setReadOnly(style & kReadOnly);
            if (style & kReadOnly)
                l->setCursorPosition(0);
            l->setFrame(true);
            if (style & kCenter)
                l->setAlignment(Qt::AlignHCenter);
            else if (style & kRight)
                l->setAlignment(Qt::AlignRight);
            // Applies to typed and pasted text alike, and an empty box is allowed. Update(ALimit)
            // keeps this validator and uses the toolkit's limit beside it.
            if (style & kNumber)
                l->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), l));
            QObject::connect(l, &QLineEdit::textEdited, l, GuardedSlot([this](const QString& text) {
                                 if (m_guard)
                                     return;
                                 m_owner->StoreText(FromControl(text));
                                 m_owner->NotifyParent(EditChange);
                             }));
            w = l;
        }
        break;
    }
    case WndKind::ListBox: {
        auto* l = new QListWidget(parent);
        l->viewport()->installEventFilter(new CutRowTips(this, l));
        l->setSelectionMode((style & kMultipleSel) ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
        l->setFrameShape(QFrame::Box);
        l->setVerticalScrollBarPolicy((style & kVScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (style & kHScroll) {
            // Lines wider than the box are shown whole and scrolled to, never elided.
            l->setTextElideMode(Qt::ElideNone);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        } else {
            // Rows of the same height and width need one measurement for the list. A list that
            // scrolls sideways needs the width of each row, so it does not get this setting.
            l->setUniformItemSizes(true);
            l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        m_w = l;
        FillList();
        QObject::connect(l, &QListWidget::currentRowChanged, l, GuardedSlot([this, l](int row) {
                             // A press with the mouse also changes the current row, and
                             // itemPressed reports it in full. Without the test for the left
                             // button, one click would reach the parent twice. This slot therefore
                             // serves the keyboard.
                             if (m_guard || (QApplication::mouseButtons() & Qt::LeftButton))
                                 return;
                             auto* lb = static_cast<ListBox*>(m_owner);
                             if (!(lb->GetStyle() & kMultipleSel))
                                 lb->SetSelFromUser(row);
                             lb->NotifyParent(SelChange, row);
                             (void)l;
                         }));
        QObject::connect(l, &QListWidget::itemPressed, l, GuardedSlot([this, l](QListWidgetItem* item) {
                             if (m_guard)
                                 return;
                             auto* lb = static_cast<ListBox*>(m_owner);
                             const int row = l->row(item);
                             // In a list of several choices a press can change many rows at once
                             // (Shift or Ctrl), so the whole selection is read from the widget and
                             // stored before the pressed row is reported.
                             if (lb->GetStyle() & kMultipleSel) {
                                 std::vector<int> rows;
                                 for (QListWidgetItem* s : l->selectedItems())
                                     rows.push_back(l->row(s));
                                 lb->SetMultiSelFromUser(rows);
                             }
                             lb->SetSelFromUser(row);
                             lb->NotifyParent(SelChange, row);
                         }));
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, GuardedSlot([this, l](QListWidgetItem* item) {
                             if (m_guard)
                                 return;
                             m_owner->NotifyParent(DoubleClicked, l->row(item));
                         }));
        w = l;
        break;
    }
    case WndKind::ComboBox: {
        if (style & kSimple) {
            auto* box = new QWidget(parent);
            m_comboEdit = new QLineEdit(box);
            m_comboList = new QListWidget(box);
            m_comboList->setFrameShape(QFrame::Box);
            // The list stays open under the edit field but does not take the focus, so typing goes
            // on after a row is picked.
            m_comboList->setFocusPolicy(Qt::NoFocus);
            m_w = box;
            QObject::connect(m_comboEdit, &QLineEdit::textEdited, box, GuardedSlot([this](const QString& text) {
                                 if (m_guard)
                                     return;
                                 auto* c = static_cast<ComboBox*>(m_owner);
                                 c->SetEditFromUser(FromControl(text));
                                 c->NotifyParent(EditChange);
                             }));
            QObject::connect(m_comboList, &QListWidget::itemPressed, box, GuardedSlot([this](QListWidgetItem* item) {
                                 if (m_guard)
                                     return;
                                 auto* c = static_cast<ComboBox*>(m_owner);
                                 const int row = m_comboList->row(item);
                                 c->SetSelFromUser(row);
                                 {
                                     // The guard makes the limit's validator accept the row's text
                                     // whatever its length: it is the program's text, not typed
                                     // input.
                                     Guard g(m_guard);
                                     m_comboEdit->setText(ToQ(c->GetLBText(row)));
                                 }
                                 c->NotifyParent(SelChange, row);
                             }));
        } else {
            auto* cb = new ElidingComboBox(parent);
            // Only kDropDown gives a box one can type in; otherwise the box offers its rows alone.
            // With NoInsert, pressing Return does not add the typed text as a new row.
            cb->setEditable((style & kDropDown) != 0);
            cb->setInsertPolicy(QComboBox::NoInsert);
            m_w = cb;
            QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, GuardedSlot([this](int row) {
                                 if (m_guard)
                                     return;
                                 auto* c = static_cast<ComboBox*>(m_owner);
                                 // The activated signal comes from the user's choice and not from
                                 // setCurrentIndex. The object gets the row first, then the parent
                                 // hears of the change and of the end of the choice, in that
                                 // order.
                                 c->SetSelFromUser(row);
                                 c->NotifyParent(SelChange, row);
                                 c->NotifyParent(SelEndOk, row);
                             }));
            if (cb->lineEdit())
                QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, GuardedSlot([this](const QString& text) {
                                     if (m_guard)
                                         return;
                                     auto* c = static_cast<ComboBox*>(m_owner);
                                     c->SetEditFromUser(FromControl(text));
                                     c->NotifyParent(EditChange);
                                 }));
        }
        FillCombo();
        w = m_w;
        break;
    }
    case WndKind::ListView: {
        auto* v = new ReportView(this, parent);
        m_view = v;
        m_model = new ListModel(this);
        v->setModel(m_model);
        v->header()->setSectionsClickable(!(style & kNoSortHeader));
        // Columns laid out to the control's width would otherwise overflow by the frame and
        // show a needless horizontal bar.
        if (!(style & kHScroll))
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(v->header(), &QHeaderView::sectionClicked, v,
                         GuardedSlot([this](int column) { m_owner->NotifyParent(ColumnClick, -1, column); }));
        // Widths set by Update(AItems) pass under the guard; what remains is a column the user
        // drags, and its new width goes to the object.
        QObject::connect(v->header(), &QHeaderView::sectionResized, v, GuardedSlot([this](int column, int, int size) {
                             if (!m_guard)
                                 static_cast<ListCtrl*>(m_owner)->SetColumnWidthFromUser(column, size);
                         }));
        m_w = v;
        Update(AItems, -1);
        w = v;
        break;
    }
    case WndKind::Slider: {
        auto* s = new QSlider((style & kVertical) ? Qt::Vertical : Qt::Horizontal, parent);
        auto* sc = static_cast<SliderCtrl*>(&o);
        // The range comes before the value, because the slider forces a value into its current
        // range: with the toolkit's 0 to 99 still in place, a position of 500 would end as 99.
        s->setRange(sc->GetRangeMin(), sc->GetRangeMax());
        s->setValue(sc->GetPos());
        if (style & kAutoTicks) {
            s->setTickPosition(QSlider::TicksBelow);
            s->setTickInterval(sc->GetTicFreq());
        }
        QObject::connect(s, &QSlider::valueChanged, s, GuardedSlot([this](int v) {
                             if (m_guard)
                                 return;
                             auto* sc = static_cast<SliderCtrl*>(m_owner);
                             sc->SetPosFromUser(v);
                             sc->NotifyParent(SliderMove, -1, -1, v);
                         }));
        w = s;
        break;
    }
    case WndKind::Progress: {
        auto* p = new QProgressBar(parent);
        int lo = 0, hi = 100;
        static_cast<ProgressCtrl*>(&o)->GetRange(lo, hi);
        p->setRange(lo, hi);
        p->setValue(static_cast<ProgressCtrl*>(&o)->GetPos());
        p->setTextVisible(false);
        w = p;
        break;
    }
    }
    // No case made a widget, so m_w stays null and CreateQtPeer gives the caller no peer.
    if (!w)
        return;
    m_w = w;
    // The widget hands a right click up to its parent, so that the dialog receives it and turns it
    // into a ContextMenu notification naming the control.
    if (o.Kind() != WndKind::Popup && o.Kind() != WndKind::Window && o.Kind() != WndKind::View)
        w->setContextMenuPolicy(Qt::NoContextMenu);
    Rect r = o.StoredRect();
    if (o.Kind() == WndKind::ComboBox && !(style & kSimple)) {
        // The template's height includes the dropped list; the box itself is one line high.
        auto* cb = static_cast<QComboBox*>(w);
        const int lineHeight = std::max(cb->sizeHint().height(), 18);
        // With a template height of 100, a line height of 22 and a font 14 pixels high, the list
        // has room for (100 - 22) / 16 = 4 rows; at least 5 are shown, so it opens with 5. The box
        // itself becomes 22 high, or the template's height if that is less.
        const int listRows = std::max(1, (r.Height() - lineHeight) / std::max(1, cb->fontMetrics().height() + 2));
        cb->setMaxVisibleItems(std::max(listRows, 5));
        r.bottom = r.top + std::min(r.Height(), lineHeight);
    }
    w->setGeometry(ToQ(r));
    if (m_comboEdit) {
        // The edit field takes its natural height and the list the rest: in a box 120 high with a
        // field of 20, the list gets 100. In a box lower than one line the field fills it and the
        // list shrinks to nothing.
        const int eh = std::min(r.Height(), std::max(m_comboEdit->sizeHint().height(), 18));
        m_comboEdit->setGeometry(0, 0, r.Width(), eh);
        m_comboList->setGeometry(0, eh, r.Width(), std::max(0, r.Height() - eh));
    }
    // Puts the frame beneath the controls made before it, so they are painted over it.
    if (o.Kind() == WndKind::GroupBox)
        w->lower();
    // A view fills its parent from the start; after that CentralWidget's resize handler keeps it
    // so.
    if (o.Kind() == WndKind::View && parent)
        w->setGeometry(parent->rect());
    if (o.Kind() == WndKind::View)
        Update(AMinSize, -1);
    if (o.Kind() == WndKind::Popup)
        w->resize(r.Width(), r.Height());
    ApplyFont();
    ApplyColors();
    w->setEnabled(o.IsWindowEnabled());
    // Set after the text, so a text the object already has is not held against the limit.
    if (o.Kind() == WndKind::Edit || o.Kind() == WndKind::ComboBox)
        Update(ALimit, -1);
    if (!o.GetToolTip().empty())
        Update(AToolTip, -1);
    if (o.GetCursor())
        Update(ACursor, -1);
    if (o.Kind() == WndKind::Popup)
        w->setVisible(o.VisibleFlag());
    else
        w->setVisible(o.VisibleFlag() && (!parent || true));
}

void QtPeer::BuildFrame()
{
    auto* mw = static_cast<FrameWidget*>(m_w.data());
    auto* frame = static_cast<FrameWnd*>(m_owner);
    mw->setWindowTitle(TitleQ(frame->GetWindowText()));
    QPixmap icon = Picture("icon", frame->MenuId());
    if (!icon.isNull())
        mw->setWindowIcon(QIcon(icon));
    // m_central must exist before views are created, as ContainerFor hands it to them as their
    // parent.
    m_central = new CentralWidget(mw);
    mw->setCentralWidget(m_central);
    // Menu items, toolbar buttons and keys run their command from the event loop once the menu,
    // bar or shortcut has finished with its own event (queued), as a classic desktop sends the
    // command after its menu closes: a command may close the frame, which deletes them.
    if (const MenuTemplate* menu = FindMenu(frame->MenuId()))
        for (const MenuItem& popup : menu->items) {
            QMenu* m = mw->menuBar()->addMenu(ToQ(popup.text));
            BuildMenu(m, popup.popup, mw);
        }
    if (const AcceleratorTable* table = FindAccelerators(frame->MenuId()))
        for (const Accelerator& a : table->entries) {
            auto* sc = new QShortcut(QKeySequence(ToQtKey(a.key) | ToQtModifiers(a.modifiers)), mw);
            // The keys work while the frame's window is the active one, whichever of its children
            // has the focus; a dialog in front does not trigger them.
            sc->setContext(Qt::WindowShortcut);
            const int key = a.key, mods = a.modifiers;
            QObject::connect(sc, &QShortcut::activated, mw,
                             GuardedSlot([frame, key, mods] { frame->PressAccelerator(key, mods); }),
                             Qt::QueuedConnection);
        }
    const Rect r = frame->StoredRect();
    // A frame whose stored rectangle is empty or very small opens at 320 by 240.
    mw->resize(std::max(320, r.Width()), std::max(240, r.Height()));
    // Command states are refreshed while the program idles (toolbar buttons).
    m_idle = new QTimer(mw);
    m_idle->setInterval(400);
    // Left out while a modal window is open, since the frame's commands cannot be reached then.
    // The timer is a child of the window and stops with it.
    QObject::connect(m_idle, &QTimer::timeout, mw, GuardedSlot([frame] {
                         if (!QApplication::activeModalWidget())
                             frame->UpdateCommandStates();
                     }));
    m_idle->start();
}

void QtPeer::BuildMenu(QMenu* menu, const std::vector<MenuItem>& items, QMainWindow* mw)
{
    auto* frame = static_cast<FrameWnd*>(m_owner);
    // The states are brought up to date before the menu appears, so it does not show what held at
    // the last idle tick. Submenus go through this method too and have the same connection.
    QObject::connect(menu, &QMenu::aboutToShow, menu, GuardedSlot([frame] { frame->UpdateCommandStates(); }));
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (!item.popup.empty()) {
            BuildMenu(menu->addMenu(ToQ(item.text)), item.popup, mw);
        } else {
            QAction* act = menu->addAction(ToQ(item.text));
            act->setStatusTip(ToQ(CommandPrompt(item.id)));
            const int id = item.id;
            QObject::connect(act, &QAction::triggered, mw, GuardedSlot([frame, id] {
                                 // The command runs some time after the click, because the
                                 // connection is queued. Whether it is allowed is therefore asked
                                 // again at that moment.
                                 if (frame->IsMenuItemEnabled(id))
                                     frame->RunCommand(id);
                             }),
                             Qt::QueuedConnection);
            m_actions[id] = act;
        }
    }
}

void QtPeer::FillToolBar()
{
    auto* tb = static_cast<QToolBar*>(m_w.data());
    auto* bar = static_cast<ToolBar*>(m_owner);
    auto* frame = dynamic_cast<FrameWnd*>(bar->GetParent());
    // The bar is filled anew for a change of buttons or pictures. The map is emptied with it, so
    // that AButtons does not touch actions that are no longer on the bar.
    tb->clear();
    m_actions.clear();
    const ToolbarTemplate& t = bar->Buttons();
    tb->setIconSize(QSize(t.buttonSize.cx, t.buttonSize.cy));
    QPixmap strip = bar->ImageStrip().ResourceId() ? Picture("bitmap", bar->ImageStrip().ResourceId()) : QPixmap();
    // The pictures stand side by side in one strip and separators have none, so this counts
    // buttons, not entries. For a button, a separator and a button, each 32 wide, the second
    // button takes the picture at x = 32, not 64.
    int image = 0;
    for (int id : t.commands) {
        if (id == 0) {
            tb->addSeparator();
            continue;
        }
        QAction* act = tb->addAction(ToQ(CommandToolTip(id)));
        if (!strip.isNull())
            act->setIcon(QIcon(strip.copy(image * t.buttonSize.cx, 0, t.buttonSize.cx, t.buttonSize.cy)));
        ++image;
        act->setToolTip(ToQ(CommandToolTip(id)));
        act->setStatusTip(ToQ(CommandPrompt(id)));
        QObject::connect(act, &QAction::triggered, tb, GuardedSlot([frame, id] {
                             // The frame is null when the bar's parent is another kind of window;
                             // the buttons then show but run nothing.
                             if (frame && frame->IsMenuItemEnabled(id))
                                 frame->RunCommand(id);
                         }),
                         Qt::QueuedConnection);
        m_actions[id] = act;
    }
    unsigned sides = bar->DockSides();
    Qt::ToolBarAreas areas;
    if (sides & DockTop)
        areas |= Qt::TopToolBarArea;
    if (sides & DockBottom)
        areas |= Qt::BottomToolBarArea;
    if (sides & DockLeft)
        areas |= Qt::LeftToolBarArea;
    if (sides & DockRight)
        areas |= Qt::RightToolBarArea;
    // A bar that names no side may still dock at the top, as an empty set of areas would leave it
    // nowhere to go.
    tb->setAllowedAreas(areas ? areas : Qt::TopToolBarArea);
}

void QtPeer::BuildSheet()
{
    auto* d = static_cast<QDialog*>(m_w.data());
    auto* sheet = static_cast<PropertySheet*>(m_owner);
    d->setFont(DialogQFont("Arial", 8));
    m_tabs = new QTabBar(d);
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_pages = new QWidget(d);
    const int margin = 7;
    const Size area = sheet->PageAreaSize();
    // The tabs are filled before their height is asked for, and the font is set before that, since
    // both decide it.
    Update(APages, -1);
    const int tabHeight = m_tabs->sizeHint().height();
    m_tabs->setGeometry(margin, margin, area.cx + 4, tabHeight);
    m_pages->setGeometry(margin + 2, margin + tabHeight + 2, area.cx, area.cy);
    auto* frameBox = new QFrame(d);
    frameBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    frameBox->setGeometry(margin, margin + tabHeight, area.cx + 4, area.cy + 4);
    frameBox->lower();
    const int buttonW = 75, buttonH = 23, gap = 6;
    // With pages of 300 by 200 and tabs 20 high, the width is max(300 + 4 + 14, 225 + 12 + 14) =
    // 318. The buttons begin at 7 + 20 + 200 + 4 + 7 = 238, and the dialog is 238 + 23 + 7 = 268
    // high. The second width keeps three buttons in view when the pages are narrow.
    const int width = std::max(area.cx + 4 + 2 * margin, 3 * buttonW + 2 * gap + 2 * margin);
    const int by = margin + tabHeight + area.cy + 4 + margin;
    int x = width - margin - buttonW;
    // Laid out from the right edge leftwards, so they read OK, Cancel, Help. In the example above
    // they stand at 74, 155 and 236. Without the Help button the position does not move on, and
    // Cancel takes the outer place.
    for (int id : {IDHELP, IDCANCEL, IDOK}) {
        Wnd* b = sheet->GetDlgItem(id);
        if (id == IDHELP && !sheet->HelpButtonShown())
            continue;
        // Stored in the object, from where Build takes the place of the button's widget.
        b->StoreRect(Rect{x, by, x + buttonW, by + buttonH});
        x -= buttonW + gap;
    }
    d->setFixedSize(width, by + buttonH + margin);
    QObject::connect(m_tabs, &QTabBar::currentChanged, d, GuardedSlot([this, sheet](int index) {
                         if (m_guard)
                             return;
                         // The tab has already changed when this runs. If the sheet refuses to
                         // leave its page, the tab is set back to the active one under the guard,
                         // or setting it back would call SetActivePage again.
                         if (!sheet->SetActivePage(index)) {
                             Guard g(m_guard);
                             m_tabs->setCurrentIndex(sheet->GetActiveIndex());
                         }
                     }));
}

void QtPeer::FillList()
{
    // Clearing and filling change the current row several times; under the guard the parent hears
    // of none of it. The selection is then taken from the object by SyncSelection.
    Guard g(m_guard);
    auto* l = static_cast<QListWidget*>(m_w.data());
    auto* lb = static_cast<ListBox*>(m_owner);
    l->clear();
    QStringList rows;
    rows.reserve(int(lb->Items().items.size()));
    for (const auto& item : lb->Items().items)
        rows.append(ShownQ(item.text));
    l->addItems(rows);  // one insertion for the view, not one for each row
    // Laid out now, not when the view next paints: a press that arrives before then (the
    // focus it gives may refill the list) would find no row, and the new rows would be shown
    // at the old scroll position.
    l->doItemsLayout();
    SyncSelection();
}

void QtPeer::FillCombo()
{
    Guard g(m_guard);
    auto* c = static_cast<ComboBox*>(m_owner);
    if (m_comboList) {
        m_comboList->clear();
        for (const auto& item : c->Items().items)
            m_comboList->addItem(ToQ(item.text));
    } else if (auto* cb = qobject_cast<QComboBox*>(m_w.data())) {
        // Clearing the box also drops its current row and typed text, which the object still
        // holds; SyncSelection at the end puts them back.
        cb->clear();
        for (const auto& item : c->Items().items)
            cb->addItem(ToQ(item.text));
        FitComboList(cb);
    }
    SyncSelection();
}

void QtPeer::SyncSelection()
{
    Guard g(m_guard);
    switch (m_owner->Kind()) {
    case WndKind::ListBox: {
        auto* l = static_cast<QListWidget*>(m_w.data());
        auto* lb = static_cast<ListBox*>(m_owner);
        if (lb->GetStyle() & kMultipleSel) {
            // Sets each row to what the object says, so rows selected in the widget alone lose
            // their mark.
            for (int i = 0; i < l->count(); ++i)
                l->item(i)->setSelected(lb->GetSel(i) > 0);
        } else {
            const int sel = lb->GetCurSel();
            // The current row and the selection are two things in the toolkit: with nothing
            // chosen, setting row -1 takes away the first and clearSelection the second.
            l->setCurrentRow(sel);
            if (sel < 0)
                l->clearSelection();
        }
        break;
    }
    case WndKind::ComboBox: {
        auto* c = static_cast<ComboBox*>(m_owner);
        if (m_comboList) {
            m_comboList->setCurrentRow(c->GetCurSel());
            if (c->GetCurSel() < 0)
                m_comboList->clearSelection();
            m_comboEdit->setText(ToQ(c->GetWindowText()));
        } else if (auto* cb = qobject_cast<QComboBox*>(m_w.data())) {
            // Choosing a row also writes its text into the edit field, so the object's text has to
            // follow it. In the other order, a typed text that matches no row would be lost.
            cb->setCurrentIndex(c->GetCurSel());
            if (cb->isEditable())
                cb->setEditText(ToQ(c->GetWindowText()));
        }
        break;
    }
    default: break;
    }
}

// The way from object to widget: the aspect says what changed, and the value is read from the
// object here, so the object must hold it before the call. The index matters for some aspects,
// such as a row, page or pane, and callers without one pass -1. The guard covers the whole call.
// Without a widget nothing happens, and the next Build reads the state anyway.
void QtPeer::Update(int aspect, int index)
{
    if (!m_w)
        return;
    Guard g(m_guard);
    Wnd& o = *m_owner;
    const WndKind kind = o.Kind();
    switch (aspect) {
    case AText: {
        const QString t = ToQ(o.GetWindowText());
        // A name that gives way: cut to its room, whole in its tip (unless the control has a tip
        // of its own).
        const auto givingWay = [&o](QWidget* w, const QString& text, int room) {
            const QString cut = GiveWay(w->font(), text, room);
            if (o.GetToolTip().empty())
                w->setToolTip(cut == text ? QString() : text);
            return cut;
        };
        if (auto* l = qobject_cast<QLabel*>(m_w.data())) {
            const QString shown = kind == WndKind::StaticText ? StripMnemonic(t) : t;
            if (o.TextGivesWay()) {
                // A label that wraps would go on to a second line instead of being cut, and the
                // room is measured for one line.
                l->setWordWrap(false);
                l->setText(givingWay(l, shown, l->contentsRect().width()));
            } else {
                l->setText(shown);
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(m_w.data())) {
            // An editable box gets its text whole even when names give way: its slot stores what
            // the box shows, so a shortened text would replace the real one at the first key.
            e->setText(o.TextGivesWay() && e->isReadOnly() ? givingWay(e, t, LineTextRoom(e)) : t);
            // A read-only line too long for its box shows its start, not its end.
            if (e->isReadOnly())
                e->setCursorPosition(0);
        } else if (auto* te = qobject_cast<QPlainTextEdit*>(m_w.data()))
            te->setPlainText(t);
        else if (kind == WndKind::GroupBox) {
            static_cast<GroupBoxWidget*>(m_w.data())->m_title = StripMnemonic(t);
            m_w->update();
        } else if (auto* b = qobject_cast<QAbstractButton*>(m_w.data())) {
            b->setText(o.TextGivesWay() && kind == WndKind::PushButton ? givingWay(b, t, LineTextRoom(b)) : t);
        } else if (kind == WndKind::ComboBox)
            SyncSelection();
        else if (m_w->isWindow() && o.TextGivesWay())
            m_w->setWindowTitle(TitleGivingWay(m_w->font(), TitleQ(o.GetWindowText()), m_w->width()));
        else
            m_w->setWindowTitle(TitleQ(o.GetWindowText()));
        break;
    }
    case AEnabled: m_w->setEnabled(o.IsWindowEnabled()); break;
    case AVisible: m_w->setVisible(o.VisibleFlag()); break;
    case ARect:
        if (m_w->isWindow())
            m_w->setGeometry(ToQ(o.StoredRect()));
        else
            m_w->setGeometry(ToQ(o.StoredRect()));
        break;
    case AFont:
        if (kind == WndKind::PropertySheet && m_tabs) {
            auto* sheet = static_cast<PropertySheet*>(&o);
            if (sheet->TabFont())
                m_tabs->setFont(ToQFont(sheet->TabFont()->Description()));
        } else {
            ApplyFont();
        }
        // The row height comes from the object and may change with the font; the reset makes the
        // view measure again.
        if (m_model)
            m_model->Reset();
        break;
    case AStyle:
        if (auto* e = qobject_cast<QLineEdit*>(m_w.data()))
            e->setReadOnly(o.GetStyle() & kReadOnly);
        else if (auto* te = qobject_cast<QPlainTextEdit*>(m_w.data()))
            te->setReadOnly(o.GetStyle() & kReadOnly);
        else if (auto* b = qobject_cast<QPushButton*>(m_w.data()))
            b->setDefault(o.GetStyle() & kDefault);
        if (m_view)
            m_view->viewport()->update();
        ApplyColors();
        break;
    case AToolTip: m_w->setToolTip(o.IsToolTipActive() ? ToQ(o.GetToolTip()) : QString()); break;
    case ACursor:
        if (const Cursor* c = o.GetCursor(); c && c->IsLoaded()) {
            QPixmap pm = Picture("cursor", c->ResourceId());
            // The hot spot is the middle of the picture, at 16, 16 for one of 32 by 32.
            m_w->setCursor(QCursor(pm, pm.width() / 2, pm.height() / 2));
        } else {
            m_w->unsetCursor();
        }
        break;
    case AItems:
    case AItemInserted:
    case AItemRemoved:
        if (kind == WndKind::ToolBar) {
            FillToolBar();
        } else if (kind == WndKind::ListBox) {
            auto* l = static_cast<QListWidget*>(m_w.data());
            auto* lb = static_cast<ListBox*>(&o);
            // The object has already made the change, so the new row's text is read at its final
            // index. takeItem hands the item over to the caller, which has to delete it. With no
            // usable index the list is filled again.
            if (aspect == AItemInserted && index >= 0)
                l->insertItem(index, ShownQ(lb->GetText(index)));
            else if (aspect == AItemRemoved && index >= 0 && index < l->count())
                delete l->takeItem(index);
            else
                FillList();
            // Rows behind the change have moved, and the widget shifts its current row by its own
            // rules, so the object's selection is set again.
            SyncSelection();
        } else if (kind == WndKind::ComboBox) {
            FillCombo();
        } else if (kind == WndKind::ListView && m_model) {
            auto* lc = static_cast<ListCtrl*>(&o);
            // A row added leaves the columns as they are: a whole reset for each row laid the
            // header and every row out again, so filling a list cost the square of its rows.
            if (aspect == AItemInserted && index >= 0 && index < lc->GetItemCount()) {
                m_model->RowInserted(index);
                break;
            }
            m_model->Reset();
            // A reset gives the sections default widths, so the object's are set again. The guard
            // keeps them from coming back as widths dragged by the user.
            for (int c = 0; c < lc->GetColumnCount(); ++c)
                m_view->header()->resizeSection(c, lc->GetColumnWidth(c));
            m_view->header()->setVisible(lc->GetColumnCount() > 0);
        }
        break;
    case AItemChanged:
        // The model reads the rows live and their height is uniform: a changed text needs only
        // a repaint, which the toolkit gathers into one (a notice of the change for every cell
        // cost more than the painting).
        if (m_view)
            m_view->viewport()->update();
        break;
    case AEditSelection:
        if (QLineEdit* line = TypedLine()) {
            int start = 0, end = 0;
            if (kind == WndKind::Edit)
                static_cast<Edit*>(&o)->GetSel(start, end);
            else
                static_cast<ComboBox*>(&o)->GetEditSel(start, end);
            // The program text's bytes to the box's characters.
            const std::string text = FromControl(line->text());
            // The object counts bytes and the box counts characters. In a text of a two-byte
            // letter and "ab", byte 3 lies after the "a": the first 3 bytes convert to 2
            // characters, and 2 is the position. An offset beyond the text is taken as its end.
            const auto at = [&](int bytes) {
                return int(ToQ(text.substr(0, std::min(size_t(bytes), text.size()))).size());
            };
            // A negative start means no selection and a negative end means up to the end of the
            // text, so 0 and -1 select it all. setSelection wants a length, hence the subtraction.
            if (start < 0)
                line->deselect();
            else
                line->setSelection(at(start), (end < 0 ? int(line->text().size()) : at(end)) - at(start));
        }
        break;
    case ASelection:
        if (kind == WndKind::ListView)
            m_view->viewport()->update();
        else if (kind == WndKind::PropertySheet) {
            auto* sheet = static_cast<PropertySheet*>(&o);
            if (m_tabs)
                m_tabs->setCurrentIndex(index);
            // Shows the page at the index and hides the rest. A page without a window yet is
            // passed over.
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                if (QWidget* pw = WidgetOf(sheet->GetPage(i)))
                    pw->setVisible(i == index);
        } else
            SyncSelection();
        break;
    case ACheck:
        if (auto* b = qobject_cast<QAbstractButton*>(m_w.data())) {
            // Checkable comes first, because setChecked does nothing on a button that is not. Push
            // buttons stay out of it and keep no check mark.
            b->setCheckable(kind != WndKind::PushButton);
            b->setChecked(static_cast<Button*>(&o)->GetCheck() != 0);
        }
        break;
    case ARange:
    case APos:
    case ATicks:
        if (auto* s = qobject_cast<QSlider*>(m_w.data())) {
            auto* sc = static_cast<SliderCtrl*>(&o);
            // Range, position and ticks are set together for all three aspects, with the range
            // first so that the new position is not cut to the old one.
            s->setRange(sc->GetRangeMin(), sc->GetRangeMax());
            s->setValue(sc->GetPos());
            s->setTickInterval(sc->GetTicFreq());
        } else if (auto* p = qobject_cast<QProgressBar*>(m_w.data())) {
            auto* pc = static_cast<ProgressCtrl*>(&o);
            int lo, hi;
            pc->GetRange(lo, hi);
            p->setRange(lo, hi);
            p->setValue(pc->GetPos());
        } else if (auto* l = qobject_cast<QListWidget*>(m_w.data())) {
            const int top = static_cast<ListBox*>(&o)->GetTopIndex();
            if (top >= 0 && top < l->count())
                l->scrollToItem(l->item(top), QAbstractItemView::PositionAtTop);
        } else if (m_view && index >= 0) {
            m_view->scrollTo(m_model->index(index, 0));
        }
        break;
    case AColors:
        ApplyColors();
        if (m_view)
            m_view->viewport()->update();
        break;
    case AIcon:
        if (auto* l = qobject_cast<QLabel*>(m_w.data())) {
            QPixmap pm = Picture("icon", static_cast<Static*>(&o)->GetIconId());
            l->setPixmap(pm);
        } else if (kind == WndKind::ToolBar) {
            FillToolBar();
        }
        break;
    case ALimit: {
        // A box's typing limit; a combo box's edit field has one too.
        QLineEdit* line = TypedLine();
        const int limit = kind == WndKind::Edit       ? static_cast<Edit*>(&o)->GetLimitText()
                          : kind == WndKind::ComboBox ? static_cast<ComboBox*>(&o)->GetLimitText()
                                                      : 0;
        if (line) {
            // A number box keeps its own validator and the toolkit's limit: its digits are a byte
            // each. Any other box's limit is its validator's alone: the toolkit's would cut a
            // paste by characters before the validator sees it, between a letter and its marks.
            const QValidator* current = line->validator();
            auto* kept = const_cast<KeptBytesValidator*>(dynamic_cast<const KeptBytesValidator*>(current));
            // For a number box with a limit of 4 the toolkit's own limit becomes 4. For other
            // boxes it goes to 32767, the toolkit's default, which leaves the work to the
            // validator.
            line->setMaxLength(limit > 0 && current && !kept ? limit : 32767);
            // Three cases: a byte limit already in place gets the new value, one no longer wanted
            // is removed, and a box without a validator gets its first. A number box matches none
            // of them, as it has a validator of another type.
            if (kept && limit > 0)
                kept->SetLimit(limit);
            else if (kept)
                line->setValidator(nullptr);
            else if (!current && limit > 0)
                line->setValidator(new KeptBytesValidator(limit, line));
        }
        break;
    }
    case APages:
        if (m_tabs) {
            auto* sheet = static_cast<PropertySheet*>(&o);
            while (m_tabs->count() > 0)
                m_tabs->removeTab(0);
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                m_tabs->addTab(ToQ(sheet->GetPage(i)->Caption()));
        }
        break;
    case APaneText:
        if (index >= 0 && index < int(m_panes.size()))
            m_panes[size_t(index)]->setText(ToQ(static_cast<StatusBar*>(&o)->GetPaneText(index)));
        break;
    case AButtons:
        if (kind == WndKind::StatusBar) {
            auto* sb = static_cast<QStatusBar*>(m_w.data());
            auto* bar = static_cast<StatusBar*>(&o);
            // The labels are removed and made again, since the number of indicators may have
            // changed. Whoever keeps a pointer to one must fetch it from m_panes afterwards.
            for (QLabel* l : m_panes) {
                sb->removeWidget(l);
                delete l;
            }
            m_panes.clear();
            for (size_t i = 0; i < bar->Indicators().size(); ++i) {
                auto* l = new QLabel(ToQ(bar->GetPaneText(int(i))), sb);
                // The first pane takes the free width on the left, where the toolkit's passing
                // messages may cover it. The others are permanent widgets at the right, as wide as
                // their first text and 12 pixels more.
                if (i == 0) {
                    sb->addWidget(l, 1);
                } else {
                    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                    l->setAlignment(Qt::AlignCenter);
                    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()) + 12);
                    l->setEnabled(false);  // lock keys are shown as off
                    sb->addPermanentWidget(l);
                }
                m_panes.push_back(l);
            }
        } else if (kind == WndKind::Frame || kind == WndKind::ToolBar) {
            FrameWnd* frame =
                kind == WndKind::Frame ? static_cast<FrameWnd*>(&o) : dynamic_cast<FrameWnd*>(o.GetParent());
            if (!frame)
                break;
            for (auto& [id, act] : m_actions) {
                act->setEnabled(frame->IsMenuItemEnabled(id));
                const bool checked = frame->IsMenuItemChecked(id);
                // Must come before setChecked, which has no effect on an action that is not
                // checkable. Once an action has been checked it stays checkable, so its look does
                // not change back and forth.
                act->setCheckable(checked || act->isCheckable());
                act->setChecked(checked);
                const std::string text = frame->MenuItemText(id);
                // A menu item's wording can change with the state of the program. A tool bar
                // button keeps the text it was given in FillToolBar.
                if (!text.empty() && kind == WndKind::Frame)
                    act->setText(ToQ(text));
            }
        }
        break;
    case ADock:
        if (auto* tb = qobject_cast<QToolBar*>(m_w.data())) {
            auto* bar = static_cast<ToolBar*>(&o);
            auto* mw = qobject_cast<QMainWindow*>(tb->parentWidget());
            if (bar->IsFloating()) {
                // The place is measured before the flags change: setWindowFlags makes the bar a
                // window of its own and hides it, so it has to be moved and shown again. It
                // appears 40 pixels right and down of where it was.
                const QPoint at = tb->mapToGlobal(QPoint(0, 0)) + QPoint(40, 40);
                tb->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
                tb->move(at);
                tb->adjustSize();
                tb->show();
            } else if (mw) {
                Qt::ToolBarArea area = Qt::TopToolBarArea;
                switch (bar->DockedSide()) {
                case DockLeft: area = Qt::LeftToolBarArea; break;
                case DockRight: area = Qt::RightToolBarArea; break;
                case DockBottom: area = Qt::BottomToolBarArea; break;
                default: break;
                }
                // Adding a bar the window already has moves it to the new side and takes it back
                // from floating. The guard keeps the resulting topLevelChanged from being read as
                // a drag by the user.
                mw->addToolBar(area, tb);
                tb->setVisible(bar->VisibleFlag());
            }
        }
        break;
    case AMinSize:
        if (const auto* view = dynamic_cast<const View*>(&o)) {
            m_w->setMinimumSize(view->GetMinimumSize().cx, view->GetMinimumSize().cy);
            // The frame's central area holds the view whole; the frame's least size follows.
            if (QWidget* area = m_w->parentWidget())
                area->updateGeometry();
        }
        break;
    default: break;
    }
}

// The origin is 0, 0. For a frame it is the area left by menu and bars, and for a list the part
// showing rows, without headings and scroll bars; for the rest it is the whole widget.
Rect QtPeer::ClientRect() const
{
    if (!m_w)
        return Rect{};
    if (m_central)
        return Rect{0, 0, m_central->width(), m_central->height()};
    if (m_view)
        return Rect{0, 0, m_view->viewport()->width(), m_view->viewport()->height()};
    return Rect{0, 0, m_w->width(), m_w->height()};
}

Rect QtPeer::PartRect(int index) const
{
    // Rows of a report list are the only parts with a rectangle here; for other windows the result
    // is empty.
    if (auto* v = dynamic_cast<ReportView*>(m_view))
        return v->RowRect(index);
    return Rect{};
}

void QtPeer::Show(int cmd)
{
    if (!m_w)
        return;
    switch (cmd) {
    case SW_HIDE: m_w->hide(); break;
    case SW_SHOWMAXIMIZED:
        m_w->showMaximized();
        // A fixed border: the maximized frame cannot be resized by dragging. A window manager fits
        // the maximized window with its title bar and borders into the desktop's available area
        // and offers no border to drag (holding a size of ours would keep it from maximizing).
        // Without one the frame takes the area itself, at a fixed size.
        if (m_central && (m_owner->GetStyle() & kThinBorder) && !HasWindowManager())
            if (QScreen* s = m_w->screen())
                m_w->setFixedSize(s->availableGeometry().size());
        break;
    case SW_SHOWMINIMIZED: m_w->showMinimized(); break;
    case SW_RESTORE: m_w->showNormal(); break;
    default:
        if (m_owner->Kind() == WndKind::ToolBar || m_owner->Kind() == WndKind::StatusBar || !m_w->isWindow())
            m_w->setVisible(true);
        else
            m_w->show();
        break;
    }
}

bool QtPeer::SetTimer(int id, int ms)
{
    if (!m_w)
        return false;
    // One timer for each id: asking again for an id in use restarts the same timer with the new
    // interval. The lookup adds an empty entry for a new id, which is filled at once.
    QTimer*& t = m_timers[id];
    if (!t) {
        t = new QTimer;
        Wnd* owner = m_owner;
        // The object is read from the peer at each tick, so after Rebind the ticks go to the new
        // one.
        QObject::connect(t, &QTimer::timeout, t, GuardedSlot([this, id] { m_owner->OnTimer(id); }));
        (void)owner;
    }
    t->start(ms);
    return true;
}

void QtPeer::KillTimer(int id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    delete it->second;
    m_timers.erase(it);
}

void QtPeer::Center()
{
    if (!m_w)
        return;
    // Centred over the window the parent belongs to, or on the primary screen's free area. The
    // frame geometry includes the title bar and borders, and move() places that outer corner: a
    // window of 400 by 200 over one of 1000 by 800 at the origin lands near 300, 300.
    QRect area;
    if (QWidget* p = m_w->parentWidget())
        area = p->window()->geometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    QRect g = m_w->frameGeometry();
    g.moveCenter(area.center());
    m_w->move(g.topLeft());
}

void QtPeer::UserFocusIn()
{
    // The focus is noted before the object and then its parent are told.
    NoteFocus(m_owner);
    m_owner->OnSetFocus();
    // The namespace is written out because the plain name would mean the peer's own SetFocus
    // method, not the notification code.
    m_owner->NotifyParent(fw::SetFocus);
}

void QtPeer::UserFocusOut()
{
    m_owner->OnKillFocus();
    m_owner->NotifyParent(fw::KillFocus);
}

void QtPeer::ApplyFont()
{
    if (!m_w)
        return;
    // Without a font of its own the widget keeps what the toolkit passes down from its parent, for
    // a control in a dialog the template's font.
    if (const Font* f = m_owner->GetFont(); f && f->IsCreated()) {
        QFont qf = ToQFont(f->Description());
        m_w->setFont(qf);
        if (m_view)
            m_view->header()->setFont(qf);
    }
}

namespace {
// Colours of the enabled look only: a disabled control keeps the style's grey text.
void SetRole(QPalette& pal, QPalette::ColorRole role, const QColor& c)
{
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    // Grounds are set for the disabled look too, or a disabled control would stand out as a patch
    // of another colour.
    if (role == QPalette::Window || role == QPalette::Base)
        pal.setColor(QPalette::Disabled, role, c);
}
}  // namespace

void QtPeer::ApplyColors()
{
    if (!m_w)
        return;
    CtlColor c;
    // Starts from the usual ground, white for boxes with text or rows and button grey for the
    // rest, and then lets the parent change it. A window without a parent is asked about itself.
    c.background = m_owner->Kind() == WndKind::Edit || m_owner->Kind() == WndKind::ListBox ? kWindowBack : kButtonFace;
    if (Wnd* parent = m_owner->GetParent())
        parent->OnCtlColor(*m_owner, c);
    else
        m_owner->OnCtlColor(*m_owner, c);
    // Changes are made to the current palette, so roles not named here keep what they had.
    QPalette pal = m_w->palette();
    const QColor text = ToQ(c.text), back = ToQ(c.background);
    SetRole(pal, QPalette::WindowText, text);
    SetRole(pal, QPalette::Text, text);
    switch (m_owner->Kind()) {
    case WndKind::Dialog:
    case WndKind::PropertySheet:
    case WndKind::PropertyPage:
        SetRole(pal, QPalette::Window, back);
        SetRole(pal, QPalette::ButtonText, text);
        break;
    case WndKind::Edit:
    case WndKind::ListBox: SetRole(pal, QPalette::Base, back); break;
    case WndKind::ComboBox:
        SetRole(pal, QPalette::ButtonText, text);
        if (m_comboList) {
            QPalette lp = m_comboList->palette();
            SetRole(lp, QPalette::Base, back);
            SetRole(lp, QPalette::Text, text);
            m_comboList->setPalette(lp);
        } else if (auto* cb = qobject_cast<QComboBox*>(m_w.data())) {
            // The dropped list is a view of its own with its own palette, so the box's colours do
            // not reach it unless they are set there.
            QPalette vp = cb->view()->palette();
            SetRole(vp, QPalette::Base, back);
            SetRole(vp, QPalette::Text, text);
            cb->view()->setPalette(vp);
        }
        break;
    case WndKind::ListView: {
        auto* l = static_cast<ListCtrl*>(m_owner);
        SetRole(pal, QPalette::Base, ToQ(l->GetBkColor()));
        SetRole(pal, QPalette::Text, ToQ(l->GetTextColor()));
        break;
    }
    case WndKind::StaticText:
    case WndKind::CheckBox:
    case WndKind::RadioButton:
    case WndKind::GroupBox:
    case WndKind::StaticIcon: {
        SetRole(pal, QPalette::Window, back);
        // Only a colour that differs from the dialog's is painted; otherwise the dialog shows.
        CtlColor parentColors;
        if (Wnd* parent = m_owner->GetParent())
            parent->OnCtlColor(*parent, parentColors);
        m_w->setAutoFillBackground(c.background != parentColors.background);
        break;
    }
    case WndKind::PushButton: SetRole(pal, QPalette::ButtonText, text); break;
    default: break;
    }
    m_w->setPalette(pal);
}

std::unique_ptr<WndPeer> CreateQtPeer(Wnd& wnd)
{
    auto peer = std::make_unique<QtPeer>(wnd);
    // The peer is deleted again on this path, so the caller gets either a peer with a widget or
    // null.
    if (!peer->Widget())
        return nullptr;
    return peer;
}

bool ChooseMenuItemWithKeyboard(const Wnd& frame, int id)
{
    auto* peer = dynamic_cast<QtPeer*>(frame.Peer());
    if (!peer || frame.Kind() != WndKind::Frame)
        return false;
    const auto it = peer->m_actions.find(id);
    if (it == peer->m_actions.end())
        return false;
    QPointer<QMenu> menu;
    // The action knows the widgets it was added to, and the menu among them is the one that can
    // show it. For an item of a submenu that is the submenu, which is opened directly.
    for (QObject* o : it->second->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o))
            menu = m;
    if (!menu)
        return false;
    // Opens the menu, puts the mark on the item and sends it Return, so the choice takes the
    // toolkit's ordinary way through the menu. The item's slot is queued, so the command has not
    // run when this function returns.
    menu->popup(peer->Widget()->mapToGlobal(QPoint(0, 0)));
    menu->setActiveAction(it->second);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &press);
    // The QPointer is null if handling the key destroyed the menu, and the result is then false.
    return !menu.isNull();
}

void DropAllQtPeers()
{
    // Children first: drop the peers whose widgets have no peer-owned children left.
    std::vector<QtPeer*> peers(g_peers.begin(), g_peers.end());
    // Deleting a widget deletes its children too. A peer whose widget went that way finds its m_w
    // null through the QPointer, and its Drop does no second deletion. The second pass can
    // therefore go over all the peers again and takes down the top-level windows.
    for (QtPeer* p : peers)
        if (p->Widget() && !p->Widget()->isWindow())
            p->Drop();
    for (QtPeer* p : peers)
        p->Drop();
}

}  // namespace fw
