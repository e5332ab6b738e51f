// Texts shown in less room than they need: each control measured as the toolkit lays it out
// (widths in fractions of a pixel rounded up, as the toolkit elides),
// list rows and owner-drawn buttons drawn through their own drawing code on a measuring device.
#include "framework/qt/QtCommon.h"

#include "framework/Controls.h"
#include "framework/TestDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace fw {

using namespace fw::qt;

namespace {

// Mnemonic ampersands as a button or drawn text shows them.
QString Shown(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size()) {
            ++i;
            if (s[i] != '&') {
                out += s[i];
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// The widest line of a text, as drawing it whole needs.
int LinesWidth(const QFont& font, const QString& text, const QPaintDevice* device = nullptr)
{
    int width = 0;
    for (const QString& line : text.split('\n'))
        width = std::max(width, TextWidth(font, line, device));
    return width;
}

// Whole lines in a height: a line may lose the foot of its descenders, as in classic dialogs
// whose one-line texts stand in boxes a pixel lower than the font's full height.
int LinesShown(const QFontMetrics& fm, int height) { return std::max(0, (height + fm.descent()) / fm.height()); }

// A device that draws nothing and notes every text given less room than it needs.
class MeasuringDC : public DCPeer {
public:
    MeasuringDC(QWidget* device, int id, std::vector<CutText>& cuts) : m_device(device), m_id(id), m_cuts(cuts) {}

    void FillRect(const Rect&, Color) override {}
    void Line(Point, Point, Color, int) override {}
    void FocusRect(const Rect&) override {}
    // Every text drawn, with its font, noted in `drawn` instead of measured.
    void NoteDrawnTexts(std::vector<std::pair<std::string, FontSpec>>* drawn) { m_drawn = drawn; }

    void DrawText(const std::string& text, const Rect& r, unsigned format, const FontSpec& font, Color,
                  const Color*) override
    {
        if (m_drawn) {
            m_drawn->emplace_back(text, font);
            return;
        }
        if (text.empty() || r.Width() <= 0)
            return;
        const QFont f = ToQFont(font);
        QFontMetrics fm(f, m_device);
        const QString s = (format & DT_NOPREFIX) ? ShownQ(text) : Shown(ShownQ(text));
        if (format & DT_WORDBREAK) {
            const QRect laid = fm.boundingRect(QRect(0, 0, r.Width(), 1 << 20), Qt::TextWordWrap,
                                               BreakableWords(f, s, r.Width(), m_device));
            if (laid.width() > r.Width())
                m_cuts.push_back(CutText{m_id, text, laid.width(), r.Width()});
            else if (r.Height() > 0 && LinesShown(fm, laid.height()) > LinesShown(fm, r.Height()))
                m_cuts.push_back(CutText{m_id, text, laid.height(), r.Height()});
            return;
        }
        const int width = LinesWidth(f, s, m_device);
        if (width > r.Width())
            m_cuts.push_back(CutText{m_id, text, width, r.Width()});
        // A one-line text drawn in a row or box lower than its font loses its descenders.
        else if ((format & DT_SINGLELINE) && r.Height() > 0 && fm.ascent() + fm.descent() > r.Height())
            m_cuts.push_back(CutText{m_id, text, fm.ascent() + fm.descent(), r.Height()});
    }
    void TextOut(Point, unsigned, const std::string& text, const FontSpec& font, Color, const Color*) override
    {
        if (m_drawn)
            m_drawn->emplace_back(text, font);
    }
    Size TextExtent(const FontSpec& font, const std::string& text) override
    {
        const QFont f = ToQFont(font);
        QFontMetrics fm(f, m_device);
        return Size{TextWidth(f, ShownQ(text), m_device), fm.ascent() + fm.descent()};
    }
    std::string GiveWay(const FontSpec& font, const std::string& text, int room, size_t keptEnd) override
    {
        return qt::GiveWay(ToQFont(font), text, room, keptEnd, m_device);
    }
    Size TextBoxExtent(const FontSpec& font, const std::string& text, int width, unsigned) override
    {
        const QFont f = ToQFont(font);
        QFontMetrics fm(f, m_device);
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap,
                                        BreakableWords(f, ShownQ(text), std::max(1, width), m_device));
        return Size{r.width(), r.height()};
    }
    Size TextMetrics(const FontSpec& font) override
    {
        QFontMetrics fm(ToQFont(font), m_device);
        return Size{fm.averageCharWidth(), fm.ascent() + fm.descent()};
    }
    void SetClip(const Rect*) override {}
    void DrawPicture(const char*, int, const Rect&, bool, bool) override {}
    void Blit(Point, Size, DCPeer&, Point) override {}
    int DeviceCaps(int index) override
    {
        switch (index) {
        case HORZRES: return m_device->width();
        case VERTRES: return m_device->height();
        default: return 96;
        }
    }

private:
    QWidget* m_device;
    int m_id;
    std::vector<CutText>& m_cuts;
    std::vector<std::pair<std::string, FontSpec>>* m_drawn = nullptr;
};

void Note(std::vector<CutText>& cuts, const Wnd& w, const QString& text, int needed, int room)
{
    if (!text.isEmpty() && needed > room)
        cuts.push_back(CutText{w.GetDlgCtrlID(), FromQ(text), needed, room});
}

// Room for the text of an item-view row: the view's text margins off the viewport's width.
int ItemTextRoom(const QAbstractScrollArea* view)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return view->viewport()->width() - 2 * margin;
}

void MeasureList(const ListCtrl& list, QTreeView* view, std::vector<CutText>& cuts)
{
    // A list whose names give way shows every column without scrolling sideways.
    bool givesWay = false;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        givesWay = givesWay || list.ColumnGivesWay(c);
    if (!(list.GetStyle() & kHScroll) || givesWay) {
        int columns = 0;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            columns += list.GetColumnWidth(c);
        if (columns > view->viewport()->width())
            cuts.push_back(CutText{list.GetDlgCtrlID(), "(columns)", columns, view->viewport()->width()});
    }
    DC dc(std::make_unique<MeasuringDC>(view->viewport(), list.GetDlgCtrlID(), cuts));
    int width = 0;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        width += list.GetColumnWidth(c);
    const int height = list.GetRowHeight();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        DrawRowInfo info;
        info.item = row;
        info.rect = Rect{0, row * height, width, (row + 1) * height};
        const size_t before = cuts.size();
        const_cast<ListCtrl&>(list).DrawItem(dc, info);
        // A name cut in a column that gives way shows whole in its tip.
        for (int c = 0; c < list.GetColumnCount() && givesWay; ++c) {
            const std::string tip = list.CellTip(row, c);
            if (tip.empty())
                continue;
            cuts.erase(std::remove_if(cuts.begin() + std::ptrdiff_t(before), cuts.end(),
                                      [&tip](const CutText& cut) { return cut.text == tip; }),
                       cuts.end());
        }
    }
    // Headings: the header elides a heading at its label's room less 4 pixels.
    const int margin = view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view->header());
    for (int c = 0; c < list.GetColumnCount(); ++c)
        Note(cuts, list, ToQ(list.GetColumn(c).text),
             TextWidth(view->header()->font(), ToQ(list.GetColumn(c).text)) + 2 * margin + 4, list.GetColumnWidth(c));
}

void MeasureCombo(const ComboBox& combo, QWidget* w, std::vector<CutText>& cuts)
{
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(cb);
        opt.editable = cb->isEditable();
        opt.rect = cb->rect();
        if (cb->isEditable()) {
            const int room =
                cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb).width();
            for (const auto& item : combo.Items().items)
                Note(cuts, combo, ToQ(item.text), TextWidth(cb->font(), ToQ(item.text)), room);
            return;
        }
        // A dropped list shows its rows whole; the closed box's cut name shows whole in its tip.
        const QAbstractItemView* view = cb->view();
        const int room = ComboListTextRoom(cb);
        for (int row = 0; row < cb->count(); ++row)
            Note(cuts, combo, cb->itemText(row), view->sizeHintForIndex(cb->model()->index(row, 0)).width(), room);
        return;
    }
    if (auto* list = w->findChild<QListWidget*>()) {
        for (const auto& item : combo.Items().items)
            Note(cuts, combo, ToQ(item.text), TextWidth(list->font(), ToQ(item.text)), ItemTextRoom(list));
    }
}

void MeasureButton(const Button& button, QWidget* w, std::vector<CutText>& cuts)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b)
        return;
    if (button.GetStyle() & kOwnerDraw) {
        DC dc(std::make_unique<MeasuringDC>(w, button.GetDlgCtrlID(), cuts));
        const_cast<Button&>(button).DrawItem(dc, Rect{0, 0, w->width(), w->height()}, DrawItemState{});
        return;
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.rect = b->rect();
    const QStyle::SubElement part = button.Kind() == WndKind::CheckBox      ? QStyle::SE_CheckBoxContents
                                    : button.Kind() == WndKind::RadioButton ? QStyle::SE_RadioButtonContents
                                                                            : QStyle::SE_PushButtonContents;
    const int room = b->style()->subElementRect(part, &opt, b).width();
    // A name that gives way may be cut, when its tip shows it whole.
    const QString whole = ToQ(button.GetWindowText());
    const QString text = button.TextGivesWay() && b->toolTip() != whole ? whole : b->text();
    Note(cuts, button, text, LinesWidth(b->font(), Shown(text)), room);
}

void MeasureLabel(const Wnd& wnd, QLabel* l, std::vector<CutText>& cuts)
{
    const QString text = l->text();
    if (text.isEmpty())
        return;
    // A name that gives way may be cut, when its tip shows it whole.
    if (wnd.TextGivesWay() && text != ToQ(wnd.GetWindowText()) && l->toolTip() == ToQ(wnd.GetWindowText())) {
        Note(cuts, wnd, text, TextWidth(l->font(), text), l->contentsRect().width());
        return;
    }
    const QRect room = l->contentsRect();
    const QFontMetrics fm = l->fontMetrics();
    if (!l->wordWrap()) {
        Note(cuts, wnd, text, LinesWidth(l->font(), text), room.width());
        return;
    }
    const QRect laid = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    if (laid.width() > room.width())
        Note(cuts, wnd, text, laid.width(), room.width());
    else if (LinesShown(fm, laid.height()) > LinesShown(fm, room.height()))
        Note(cuts, wnd, text, laid.height(), room.height());
}

// A read-only one-line box shows its text as a label does: the frame's contents less the
// box's own text margins and the two pixels it keeps each side.
void MeasureReadOnlyEdit(const Wnd& wnd, QLineEdit* e, std::vector<CutText>& cuts)
{
    if (!e->isReadOnly() || e->text().isEmpty())
        return;
    // A name that gives way may be cut, when its tip shows it whole.
    const QString whole = ToQ(wnd.GetWindowText());
    const QString text = wnd.TextGivesWay() && e->toolTip() != whole ? whole : e->text();
    Note(cuts, wnd, text, TextWidth(e->font(), text), LineTextRoom(e));
}

// A read-only box of several lines wraps its text anywhere: it must have room for every line.
void MeasureReadOnlyText(const Wnd& wnd, QPlainTextEdit* t, std::vector<CutText>& cuts)
{
    const QString text = t->toPlainText();
    if (!t->isReadOnly() || text.isEmpty())
        return;
    const int margin = int(std::ceil(t->document()->documentMargin()));
    const QFontMetrics fm = t->fontMetrics();
    const QRect laid = fm.boundingRect(QRect(0, 0, t->viewport()->width() - 2 * margin, 1 << 20),
                                       Qt::TextWrapAnywhere, text);
    const int room = t->viewport()->height() - 2 * margin;
    if (LinesShown(fm, laid.height()) > LinesShown(fm, room))
        Note(cuts, wnd, text, laid.height(), room);
    // A box that must be scrolled to show its lines hides some of them.
    else if (t->verticalScrollBar()->isVisibleTo(t))
        Note(cuts, wnd, text, room + t->verticalScrollBar()->maximum() * fm.height(), room);
}

void Measure(const Wnd& wnd, std::vector<CutText>& cuts)
{
    if (!wnd.VisibleFlag())
        return;
    QWidget* w = WidgetOf(&wnd);
    if (w && w->isWindow() && !w->windowTitle().isEmpty())
        Note(cuts, wnd, w->windowTitle(), TitleBarWidth(w->font(), w->windowTitle()), w->width());
    if (w) {
        switch (wnd.Kind()) {
        case WndKind::StaticText:
            if (auto* l = qobject_cast<QLabel*>(w))
                MeasureLabel(wnd, l, cuts);
            break;
        case WndKind::PushButton:
        case WndKind::CheckBox:
        case WndKind::RadioButton: MeasureButton(static_cast<const Button&>(wnd), w, cuts); break;
        case WndKind::GroupBox: {
            const QFontMetrics fm = w->fontMetrics();
            const QString title = Shown(ToQ(wnd.GetWindowText()));
            if (!title.isEmpty())
                Note(cuts, wnd, title, fm.averageCharWidth() + 4 + TextWidth(w->font(), title), w->width());
            break;
        }
        case WndKind::Edit:
            if (auto* e = qobject_cast<QLineEdit*>(w))
                MeasureReadOnlyEdit(wnd, e, cuts);
            else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
                MeasureReadOnlyText(wnd, t, cuts);
            break;
        case WndKind::ComboBox: MeasureCombo(static_cast<const ComboBox&>(wnd), w, cuts); break;
        case WndKind::ListBox:
            // A box that scrolls sideways shows each line whole; one whose names give way shows
            // a cut one whole in its tip.
            if (auto* l = qobject_cast<QListWidget*>(w); l && !(wnd.GetStyle() & kHScroll) && !wnd.TextGivesWay()) {
                for (const auto& item : static_cast<const ListBox&>(wnd).Items().items)
                    Note(cuts, wnd, ToQ(item.text), TextWidth(l->font(), ToQ(item.text)), ItemTextRoom(l));
            }
            break;
        case WndKind::ListView:
            if (auto* v = qobject_cast<QTreeView*>(w))
                MeasureList(static_cast<const ListCtrl&>(wnd), v, cuts);
            break;
        default: break;
        }
    }
    for (const Wnd* child : wnd.Children())
        Measure(*child, cuts);
}

// Calls measure(list, view) for every shown list view of the window and its children.
template <class Measure>
void ForEachShownListView(const Wnd& wnd, const Measure& measure)
{
    if (!wnd.VisibleFlag())
        return;
    if (wnd.Kind() == WndKind::ListView)
        if (auto* v = qobject_cast<QTreeView*>(WidgetOf(&wnd)))
            measure(static_cast<const ListCtrl&>(wnd), *v);
    for (const Wnd* child : wnd.Children())
        ForEachShownListView(*child, measure);
}

int ColumnsWidth(const ListCtrl& list)
{
    int width = 0;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        width += list.GetColumnWidth(c);
    return width;
}

}  // namespace

std::vector<CutText> HiddenColumns(const Wnd& wnd)
{
    std::vector<CutText> cuts;
    ForEachShownListView(wnd, [&cuts](const ListCtrl& list, const QTreeView& v) {
        const int columns = ColumnsWidth(list);
        if (columns > v.viewport()->width())
            cuts.push_back(CutText{list.GetDlgCtrlID(), "(columns)", columns, v.viewport()->width()});
    });
    return cuts;
}

std::vector<CutText> HiddenRows(const Wnd& wnd)
{
    std::vector<CutText> cuts;
    ForEachShownListView(wnd, [&cuts](const ListCtrl& list, const QTreeView& v) {
        const int room = v.viewport()->height();
        const int rowHeight = list.GetRowHeight();
        const int count = list.GetItemCount();
        if (rowHeight > 0 && count * rowHeight > room)
            cuts.push_back(CutText{list.GetDlgCtrlID(), list.GetItemText(std::max(0, room / rowHeight), 0),
                                   count * rowHeight, room});
    });
    return cuts;
}

std::vector<DrawnText> GridTexts(const Wnd& wnd)
{
    std::vector<DrawnText> texts;
    ForEachShownListView(wnd, [&texts](const ListCtrl& list, const QTreeView& v) {
        std::vector<CutText> cuts;
        std::vector<std::pair<std::string, FontSpec>> drawn;
        auto peer = std::make_unique<MeasuringDC>(v.viewport(), list.GetDlgCtrlID(), cuts);
        peer->NoteDrawnTexts(&drawn);
        DC dc(std::move(peer));
        const int height = list.GetRowHeight();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            DrawRowInfo info;
            info.item = row;
            info.rect = Rect{0, row * height, ColumnsWidth(list), (row + 1) * height};
            const_cast<ListCtrl&>(list).DrawItem(dc, info);
        }
        for (const auto& [text, font] : drawn) {
            // Laid out as the grid's device lays it out: a letter no font lends is glyph 0 of
            // the face, or a glyph of the stand-in that has no font file at all.
            QTextLayout layout(ShownQ(text), ToQFont(font), v.viewport());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            bool whole = true;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                whole = whole && raw.isValid() && !raw.fontTable("cmap").isEmpty() &&
                        std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end();
            }
            texts.push_back(DrawnText{list.GetDlgCtrlID(), text, whole});
        }
    });
    return texts;
}

bool MachineHasLetters(const std::string& text)
{
    const QString s = ToQ(text);
    for (const QString& family : QFontDatabase::families()) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        bool all = raw.isValid();
        for (const char32_t c : s.toUcs4())
            all = all && (QChar::isSpace(c) || raw.supportsCharacter(c));
        if (all)
            return true;
    }
    return false;
}

std::vector<CutText> CutTexts(const Wnd& wnd)
{
    std::vector<CutText> cuts;
    Measure(wnd, cuts);
    return cuts;
}

}  // namespace fw
