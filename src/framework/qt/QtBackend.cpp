// Qt implementation of the framework's backend: toolkit start, message loop services,
// drawing contexts, printing, pictures, message boxes, help window and settings.
#include "framework/qt/QtCommon.h"

#include "framework/Application.h"
#include "framework/DC.h"
#include "framework/Dialog.h"
#include "framework/Guard.h"
#include "framework/Help.h"
#include "framework/PropertySheet.h"
#include "framework/Resources.h"
#include "framework/TestDriver.h"
#include "framework/TextCut.h"
#include "platform/Letters.h"
#include "platform/Prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>

#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

static void InitCorvaneResources() { Q_INIT_RESOURCE(corvane); }

namespace fw {

std::unique_ptr<WndPeer> CreateQtPeer(Wnd& wnd);
void DropAllQtPeers();

namespace qt {

// ---- texts, fonts, keys, pictures ----

QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::string FromQ(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

QString ShownQ(const std::string& s) { return ToQ(ShownForm(s)); }

QString TitleQ(const std::string& s)
{
    const QString shown = ShownQ(s);
    return HasRightToLeftLetters(s) ? QChar(0x200E) + shown : shown;
}

std::string FromControl(const QString& s) { return FromQ(s.normalized(QString::NormalizationForm_C)); }

QFont ToQFont(const FontSpec& desc)
{
    QFont f(ToQ(desc.face.empty() ? std::string("Arial") : desc.face));
    int h = desc.height == 0 ? -11 : desc.height;
    if (h < 0) {
        f.setPixelSize(std::max(1, -h));
    } else {
        // A cell height: scale the character height so that ascent + descent is h.
        static std::map<std::string, double> ratio;
        auto it = ratio.find(desc.face);
        if (it == ratio.end()) {
            QFont probe(ToQ(desc.face));
            probe.setPixelSize(100);
            QFontMetrics fm(probe);
            it = ratio.emplace(desc.face, (fm.ascent() + fm.descent()) / 100.0).first;
        }
        f.setPixelSize(std::max(1, int(std::lround(h / std::max(0.5, it->second)))));
    }
    // Never lighter than regular: the program's light fonts (the grids' "Arial" of weight 100)
    // name a face that has no lighter one, and a light face of a stand-in, or of a font that
    // lends the letters a face lacks, has few letters (no Hebrew): they would draw empty boxes.
    const int w = desc.weight <= 0 ? 400 : std::clamp(desc.weight, 400, 1000);
    f.setWeight(QFont::Weight(w));
    f.setItalic(desc.italic);
    f.setUnderline(desc.underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int TextWidth(const QFont& font, const QString& text, const QPaintDevice* device)
{
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return int(std::ceil(fm.horizontalAdvance(text)));
}

int TitleBarWidth(const QFont& windowFont, const QString& caption)
{
    QFont title = windowFont;
    title.setBold(true);
    constexpr int kDecorations = 4 * 22;  // the icon and three buttons, with their spacing
    return TextWidth(title, caption) * 11 / 10 + kDecorations;
}

int MessageBoxTitleRoom(const QFont& boxFont, const QString& caption)
{
    // A message box is no wider than its message, and window managers often draw captions in
    // a desktop's "Sans", larger than the box's own font: room for the caption in either.
    QFont desktop(QStringLiteral("Sans"));
    desktop.setPixelSize(std::max(12, QFontInfo(boxFont).pixelSize()));
    return std::max(TitleBarWidth(boxFont, caption), TitleBarWidth(desktop, caption));
}

QString GiveWay(const QFont& font, const QString& text, int room, const QPaintDevice* device)
{
    return ToQ(GiveWay(font, FromQ(text), room, 0, device));
}

std::string GiveWay(const QFont& font, const std::string& text, int room, size_t keptEnd,
                    const QPaintDevice* device)
{
    return CutToFit(
        text, room, [&](std::string_view s) { return TextWidth(font, ShownQ(std::string(s)), device); }, keptEnd);
}

QString BreakableWords(const QFont& font, const QString& text, int width, const QPaintDevice* device)
{
    QString out;
    out.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ' && text[i] != u'\n')
            continue;
        const QString word = text.mid(start, i - start);
        if (TextWidth(font, word, device) <= width) {
            out += word;
        } else {
            // A zero-width space between letters offers the line breaker a place; never within a
            // letter (between a base and its marks, the halves of a flag).
            LetterStarts starts;
            for (qsizetype k = 0; k < word.size();) {
                const bool pair = word[k].isHighSurrogate() && k + 1 < word.size() && word[k + 1].isLowSurrogate();
                const qsizetype units = pair ? 2 : 1;
                const char32_t c = pair ? QChar::surrogateToUcs4(word[k], word[k + 1]) : word[k].unicode();
                if (starts.Next(c) && k > 0 && word[k - 1] != u'&')
                    out += QChar(0x200B);
                out += word.mid(k, units);
                k += units;
            }
        }
        if (i < text.size())
            out += text[i];
        start = i + 1;
    }
    return out;
}

QString TitleGivingWay(const QFont& windowFont, const QString& caption, int width)
{
    return ToQ(CutToFit(FromQ(caption), width,
                        [&](std::string_view s) { return TitleBarWidth(windowFont, ToQ(std::string(s))); }));
}

int LineTextRoom(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        // The frame's contents less the box's own text margins and the two pixels it keeps each side.
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->contentsRect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
        return r.marginsRemoved(e->textMargins()).width() - 4;
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.rect = b->rect();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
    }
    return w->width();
}

namespace {
// What a combo box's dropped list takes of its width besides its rows: its frame and a
// vertical scroll bar.
int ComboListChrome(const QComboBox* combo)
{
    const QAbstractItemView* view = combo->view();
    return 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
}
}  // namespace

int ComboListTextRoom(const QComboBox* combo)
{
    return std::max(combo->width(), combo->view()->minimumWidth()) - ComboListChrome(combo);
}

void FitComboList(QComboBox* combo)
{
    const int rows = combo->count() > 0 ? combo->view()->sizeHintForColumn(0) : 0;
    combo->view()->setMinimumWidth(rows > 0 ? rows + ComboListChrome(combo) : 0);
}

QFont DialogQFont(const std::string& face, int points)
{
    QFont f(ToQ(face.empty() ? std::string("Arial") : face));
    f.setPixelSize(std::max(1, (points * 96 + 36) / 72));
    return f;
}

QPixmap Picture(const char* kind, int id)
{
    static std::map<std::pair<std::string, int>, QPixmap> cache;
    auto key = std::make_pair(std::string(kind), id);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QPixmap pm(ToQ(ResourcePath(kind, id)));
    cache[key] = pm;
    return pm;
}

int ToQtKey(int key)
{
    if (key >= KeyF1 && key <= KeyF12)
        return Qt::Key_F1 + (key - KeyF1);
    switch (key) {
    case KeyBack: return Qt::Key_Backspace;
    case KeyTab: return Qt::Key_Tab;
    case KeyReturn: return Qt::Key_Return;
    case KeyEscape: return Qt::Key_Escape;
    case KeySpace: return Qt::Key_Space;
    case KeyPrior: return Qt::Key_PageUp;
    case KeyNext: return Qt::Key_PageDown;
    case KeyEnd: return Qt::Key_End;
    case KeyHome: return Qt::Key_Home;
    case KeyLeft: return Qt::Key_Left;
    case KeyUp: return Qt::Key_Up;
    case KeyRight: return Qt::Key_Right;
    case KeyDown: return Qt::Key_Down;
    case KeyInsert: return Qt::Key_Insert;
    case KeyDelete: return Qt::Key_Delete;
    case KeyApps: return Qt::Key_Menu;
    default: return key;  // letters and digits share their codes
    }
}

int FromQtKey(int k)
{
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return KeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return KeyBack;
    case Qt::Key_Tab: return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyReturn;
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_PageUp: return KeyPrior;
    case Qt::Key_PageDown: return KeyNext;
    case Qt::Key_End: return KeyEnd;
    case Qt::Key_Home: return KeyHome;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    case Qt::Key_Insert: return KeyInsert;
    case Qt::Key_Delete: return KeyDelete;
    case Qt::Key_Menu: return KeyApps;
    default: return k < 0x80 ? k : 0;
    }
}

int FromQtModifiers(Qt::KeyboardModifiers m)
{
    int r = 0;
    if (m & Qt::ShiftModifier)
        r |= ModShift;
    if (m & Qt::ControlModifier)
        r |= ModCtrl;
    if (m & Qt::AltModifier)
        r |= ModAlt;
    return r;
}

Qt::KeyboardModifiers ToQtModifiers(int m)
{
    Qt::KeyboardModifiers r;
    if (m & ModShift)
        r |= Qt::ShiftModifier;
    if (m & ModCtrl)
        r |= Qt::ControlModifier;
    if (m & ModAlt)
        r |= Qt::AltModifier;
    return r;
}

// ---- drawing contexts ----

namespace {

class PainterDC : public DCPeer {
public:
    PainterDC(QPainter* p, QPaintDevice* device) : m_p(p), m_device(device) {}

    void FillRect(const Rect& r, Color c) override { m_p->fillRect(ToQ(r), ToQ(c)); }

    void Line(Point a, Point b, Color c, int width) override
    {
        m_p->save();
        m_p->setRenderHint(QPainter::Antialiasing, false);
        m_p->setPen(QPen(ToQ(c), width));
        m_p->drawLine(a.x, a.y, b.x, b.y);
        m_p->restore();
    }

    void FocusRect(const Rect& r) override
    {
        m_p->save();
        QPen pen(Qt::black, 1, Qt::DotLine);
        m_p->setPen(pen);
        m_p->setBrush(Qt::NoBrush);
        m_p->drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
        m_p->restore();
    }

    // The layout flags of a DrawTextFormat.
    static int TextFlags(unsigned format)
    {
        int flags = 0;
        flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
        if (format & DT_SINGLELINE)
            flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
        else
            flags |= Qt::AlignTop;
        if (format & DT_SINGLELINE)
            flags |= Qt::TextSingleLine;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
        if (!(format & DT_NOPREFIX))
            flags |= Qt::TextShowMnemonic;
        if (format & DT_NOCLIP)
            flags |= Qt::TextDontClip;
        return flags;
    }

    void DrawText(const std::string& text, const Rect& r, unsigned format, const FontSpec& font, Color color,
                  const Color* bk) override
    {
        QFont f = ToQFont(font);
        m_p->setFont(f);
        QFontMetrics fm(f, m_device);
        const int flags = TextFlags(format);
        // The program's texts read left to right, whatever the letters of a name in them.
        m_p->setLayoutDirection(Qt::LeftToRight);
        QString s = ShownQ(text);
        if (format & DT_WORDBREAK)
            s = BreakableWords(f, s, r.Width(), m_device);
        if (format & DT_END_ELLIPSIS)
            s = fm.elidedText(s, Qt::ElideRight, std::max(0, r.Width()));
        QRect box = ToQ(r);
        if (bk)
            m_p->fillRect(fm.boundingRect(box, flags, s), ToQ(*bk));
        m_p->setPen(ToQ(color));
        m_p->drawText(box, flags, s);
    }

    void TextOut(Point p, unsigned align, const std::string& text, const FontSpec& font, Color color,
                 const Color* bk) override
    {
        QFont f = ToQFont(font);
        m_p->setFont(f);
        QFontMetrics fm(f, m_device);
        m_p->setLayoutDirection(Qt::LeftToRight);
        QString s = ShownQ(text);
        const int w = fm.horizontalAdvance(s);
        int x = p.x;
        if ((align & TA_CENTER) == TA_CENTER)
            x -= w / 2;
        else if (align & TA_RIGHT)
            x -= w;
        int baseline = p.y + fm.ascent();
        if ((align & TA_BASELINE) == TA_BASELINE)
            baseline = p.y;
        else if (align & TA_BOTTOM)
            baseline = p.y - fm.descent();
        if (bk)
            m_p->fillRect(QRect(x, baseline - fm.ascent(), w, fm.ascent() + fm.descent()), ToQ(*bk));
        m_p->setPen(ToQ(color));
        m_p->drawText(QPoint(x, baseline), s);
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

    Size TextBoxExtent(const FontSpec& font, const std::string& text, int width, unsigned format) override
    {
        const QFont f = ToQFont(font);
        QFontMetrics fm(f, m_device);
        // The program's texts read left to right, whatever the letters of a name in them.
        m_p->setLayoutDirection(Qt::LeftToRight);
        QString s = ShownQ(text);
        if (format & DT_WORDBREAK)
            s = BreakableWords(f, s, std::max(1, width), m_device);
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), TextFlags(format), s);
        return Size{r.width(), r.height()};
    }

    Size TextMetrics(const FontSpec& font) override
    {
        QFontMetrics fm(ToQFont(font), m_device);
        return Size{fm.averageCharWidth(), fm.ascent() + fm.descent()};
    }

    void SetClip(const Rect* r) override
    {
        if (r)
            m_p->setClipRect(ToQ(*r));
        else
            m_p->setClipping(false);
    }

    void DrawPicture(const char* kind, int id, const Rect& dest, bool tile, bool disabled) override
    {
        QPixmap pm = Picture(kind, id);
        if (pm.isNull())
            return;
        if (disabled) {
            QIcon icon(pm);
            pm = icon.pixmap(pm.size(), QIcon::Disabled);
        }
        if (tile)
            m_p->drawTiledPixmap(ToQ(dest), pm);
        else
            m_p->drawPixmap(ToQ(dest), pm);
    }

    void Blit(Point dest, Size size, DCPeer& source, Point src) override;

    int DeviceCaps(int index) override
    {
        switch (index) {
        case HORZRES: return m_device ? m_device->width() : 0;
        case VERTRES: return m_device ? m_device->height() : 0;
        case LOGPIXELSX: return m_device ? m_device->logicalDpiX() : 96;
        case LOGPIXELSY: return m_device ? m_device->logicalDpiY() : 96;
        default: return 0;
        }
    }

    QImage* Image() { return m_image.get(); }

protected:
    QPainter* m_p;
    QPaintDevice* m_device;
    std::unique_ptr<QImage> m_image;
};

class MemoryPainterDC : public PainterDC {
public:
    explicit MemoryPainterDC(Size size) : PainterDC(nullptr, nullptr)
    {
        m_image =
            std::make_unique<QImage>(std::max(1, size.cx), std::max(1, size.cy), QImage::Format_ARGB32_Premultiplied);
        m_image->fill(Qt::transparent);
        m_device = m_image.get();
        m_painter.begin(m_image.get());
        m_p = &m_painter;
    }
    ~MemoryPainterDC() override { m_painter.end(); }

private:
    QPainter m_painter;
};

void PainterDC::Blit(Point dest, Size size, DCPeer& source, Point src)
{
    auto* s = dynamic_cast<PainterDC*>(&source);
    if (!s || !s->Image())
        return;
    m_p->drawImage(QRect(dest.x, dest.y, size.cx, size.cy), *s->Image(), QRect(src.x, src.y, size.cx, size.cy));
}

class PrinterPainterDC : public PainterDC {
public:
    explicit PrinterPainterDC(std::unique_ptr<QPrinter> printer)
        : PainterDC(nullptr, nullptr), m_printer(std::move(printer))
    {
        m_device = m_printer.get();
        m_p = &m_painter;
    }
    ~PrinterPainterDC() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }
    bool StartDoc(const std::string& name) override
    {
        m_printer->setDocName(ToQ(name));
        return m_painter.begin(m_printer.get());
    }
    bool NewPage() override { return m_printer->newPage(); }
    bool EndDoc() override { return !m_painter.isActive() || m_painter.end(); }
    int DeviceCaps(int index) override
    {
        switch (index) {
        case HORZRES: return m_printer->width();
        case VERTRES: return m_printer->height();
        case LOGPIXELSX:
        case LOGPIXELSY: return m_printer->resolution();
        default: return 0;
        }
    }

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};

}  // namespace

std::unique_ptr<DCPeer> MakePainterDC(QPainter* painter, QWidget* device)
{
    return std::make_unique<PainterDC>(painter, device);
}

// ---- help window ----

namespace {

class HelpWindow : public QDialog {
public:
    HelpWindow()
    {
        setWindowTitle(ToQ((App() ? App()->AppTitle() : std::string("Corvane Basketball")) + " Help"));
        auto* layout = new QHBoxLayout(this);
        m_list = new QListWidget(this);
        m_text = new QTextBrowser(this);
        layout->addWidget(m_list, 1);
        layout->addWidget(m_text, 3);
        resize(640, 420);
        // A topic is opened when it is chosen: the list moves its current row to the first
        // topic by itself when it takes the focus, which must leave the contents up.
        connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
            const int row = m_list->currentRow();
            if (m_list->currentItem() && m_list->currentItem()->isSelected() && row >= 0 &&
                row < int(m_numbers.size()))
                ShowTopic(m_numbers[size_t(row)], false);
        });
    }

    void Fill()
    {
        m_list->blockSignals(true);
        m_list->clear();
        m_numbers.clear();
        for (const HelpTopic& t : RegisteredHelpTopics()) {
            m_list->addItem(ToQ(t.title));
            m_numbers.push_back(t.number);
        }
        m_list->blockSignals(false);
        // Every title whole: the list is as wide as its longest, with room for its scroll bar.
        const int titles = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() +
                           m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
        m_list->setMinimumWidth(titles);
        resize(std::max(width(), titles + 400), height());
    }
    // The titles the list cuts for want of room.
    int CutTitles() const
    {
        int cut = 0;
        const int room = m_list->viewport()->width();
        for (int i = 0; i < m_list->count(); ++i)
            cut += m_list->visualItemRect(m_list->item(i)).left() +
                       m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()) >
                   room;
        return cut;
    }

    void ShowTopic(int number, bool select)
    {
        const HelpTopic* t = number > 0 ? FindHelpTopic(number) : nullptr;
        QString html;
        if (t) {
            html = "<h3>" + ToQ(t->title).toHtmlEscaped() + "</h3><p>" +
                   ToQ(t->text).toHtmlEscaped().replace("\n", "<br>") + "</p>";
            m_current = t->title;
        } else {
            html = "<h3>Contents</h3><p>Choose a topic on the left.</p>";
            if (number > 0)
                html += "<p>Help topic " + QString::number(number) + " is not written yet.</p>";
            m_current = number > 0 ? "Help topic " + std::to_string(number) : "Contents";
        }
        m_text->setHtml(html);
        if (select) {
            m_list->blockSignals(true);
            for (size_t i = 0; i < m_numbers.size(); ++i)
                if (m_numbers[i] == number)
                    m_list->setCurrentRow(int(i));
            m_list->blockSignals(false);
        }
    }

    std::string Body() const { return FromQ(m_text->toPlainText()); }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (int i = 0; i < m_list->count(); ++i)
            titles.push_back(FromQ(m_list->item(i)->text()));
        return titles;
    }

    std::string m_current;

private:
    QListWidget* m_list;
    QTextBrowser* m_text;
    std::vector<int> m_numbers;
};

QPointer<HelpWindow> g_help;

}  // namespace

// ---- message boxes ----

namespace {

class QtPrompt : public IPrompt {
public:
    int Ask(const std::string& text, MessageButtons buttons, MessageIcon icon) override
    {
        QMessageBox::Icon qi = QMessageBox::NoIcon;
        switch (icon) {
        case MbIconInformation: qi = QMessageBox::Information; break;
        case MbIconQuestion: qi = QMessageBox::Question; break;
        case MbIconWarning: qi = QMessageBox::Warning; break;
        case MbIconStop: qi = QMessageBox::Critical; break;
        default: break;
        }
        QMessageBox::StandardButtons b = QMessageBox::Ok;
        switch (buttons) {
        case MbOkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MbYesNo: b = QMessageBox::Yes | QMessageBox::No; break;
        case MbYesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        default: break;
        }
        const std::string caption = App() ? App()->AppTitle() : std::string("Corvane Basketball");
        QMessageBox box(qi, TitleQ(caption), ShownQ(text), b, QApplication::activeWindow());
        box.setObjectName("fwMessageBox");
        // A short message would make a box too narrow for its caption in the title bar.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(MessageBoxTitleRoom(box.font(), box.windowTitle()), 0, QSizePolicy::Minimum,
                                          QSizePolicy::Expanding),
                          grid->rowCount(), 0, 1, grid->columnCount());
        const int r = box.exec();
        switch (r) {
        case QMessageBox::Yes: return IdYes;
        case QMessageBox::No: return IdNo;
        case QMessageBox::Cancel: return IdCancel;
        case QMessageBox::Ok: return IdOk;
        default: return buttons == MbOk ? IdOk : (buttons == MbYesNo ? IdNo : IdCancel);
        }
    }
};

QtPrompt g_qtPrompt;

QMessageBox* ActiveBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w))
            if (box->isVisible())
                return box;
    return nullptr;
}

}  // namespace

// ---- the backend ----

namespace {

class QtBackend : public Backend {
public:
    std::unique_ptr<WndPeer> CreatePeer(Wnd& wnd) override { return CreateQtPeer(wnd); }

    void PumpMessages() override
    {
        // Events handled inside a paint would paint inside it.
        if (!PaintUnderWay())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    void Post(std::function<void()> fn) override
    {
        QTimer::singleShot(0, qApp, [fn = std::move(fn)] { Guard(fn); });
    }

    void Quit(int code) override { QCoreApplication::exit(code); }

    Size ScreenSize() override
    {
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s)
            return Size{1024, 768};
        QRect g = s->geometry();
        return Size{g.width(), g.height()};
    }

    Size BaseUnits(const DialogFont& font) override
    {
        static std::map<std::pair<std::string, int>, Size> cache;
        const std::pair<std::string, int> key{font.face, font.points};
        auto it = cache.find(key);
        if (it != cache.end())
            return it->second;
        QFontMetrics fm(DialogQFont(font.face, font.points));
        // Average width of the alphabet, rounded as the classic dialog rule does.
        const int alphabet = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        Size s{(alphabet / 26 + 1) / 2, fm.ascent() + fm.descent()};
        cache[key] = s;
        return s;
    }

    Size TextExtent(const FontSpec& font, const std::string& text) override
    {
        const QFont f = ToQFont(font);
        QFontMetrics fm(f);
        return Size{TextWidth(f, ShownQ(text)), fm.ascent() + fm.descent()};
    }

    Size TextMetrics(const FontSpec& font) override
    {
        QFontMetrics fm(ToQFont(font));
        return Size{fm.averageCharWidth(), fm.ascent() + fm.descent()};
    }

    std::string GiveWay(const FontSpec& font, const std::string& text, int room, size_t keptEnd) override
    {
        return qt::GiveWay(ToQFont(font), text, room, keptEnd);
    }

    Size PictureSize(const char* kind, int id) override
    {
        QPixmap pm = Picture(kind, id);
        return pm.isNull() ? Size{} : Size{pm.width(), pm.height()};
    }

    std::unique_ptr<DCPeer> CreatePrinter(const std::string& pdfPath) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!pdfPath.empty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(ToQ(pdfPath));
        } else {
            QPrintDialog dialog(printer.get(), QApplication::activeWindow());
            dialog.setMinMax(1, 1);
            if (dialog.exec() != QDialog::Accepted)
                return nullptr;
        }
        return std::make_unique<PrinterPainterDC>(std::move(printer));
    }

    std::unique_ptr<DCPeer> CreateMemory(Size size) override { return std::make_unique<MemoryPainterDC>(size); }

    bool FileDialog(bool open, const std::string& defaultExt, const std::string& initialName, const std::string& filter,
                    std::string& path, Wnd* parent, const std::string& caption,
                    const std::string& acceptLabel) override
    {
        // "League Files (*.lge)|*.lge|" -> "League Files (*.lge)"
        QStringList filters;
        QStringList parts = ToQ(filter).split('|');
        for (int i = 0; i + 1 < parts.size(); i += 2) {
            QString desc = parts[i], pattern = parts[i + 1];
            if (desc.isEmpty())
                continue;
            filters << (desc.contains('(') ? desc : desc + " (" + pattern + ")");
        }
        QFileDialog dlg(WidgetOf(parent));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dlg.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dlg.setNameFilters(filters);
        if (!caption.empty())
            dlg.setWindowTitle(TitleQ(caption));
        if (!acceptLabel.empty())
            dlg.setLabelText(QFileDialog::Accept, ToQ(acceptLabel));
        QString ext = ToQ(defaultExt);
        if (ext.startsWith('.'))
            ext = ext.mid(1);
        dlg.setDefaultSuffix(ext);
        dlg.setDirectory(QDir::current());
        if (!initialName.empty())
            dlg.selectFile(ToQ(initialName));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        // The bytes the file system names the file by (UTF-8), not a text's one byte a letter:
        // the path is opened, and its name is the league's.
        const QByteArray chosen = QFile::encodeName(QDir::toNativeSeparators(dlg.selectedFiles().first()));
        path.assign(chosen.constData(), size_t(chosen.size()));
        QDir::setCurrent(QFileInfo(dlg.selectedFiles().first()).absolutePath());
        return true;
    }

    void ShowHelp(int topic) override
    {
        if (!g_help)
            g_help = new HelpWindow;
        // A modal dialog takes the input of every window but its own: the help asked from it
        // opens as its window, in front of it, and goes with it.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == g_help)
            modal = nullptr;
        if (g_help->parentWidget() != modal) {
            g_help->hide();
            g_help->setParent(modal, g_help->windowFlags());
        }
        g_help->Fill();
        g_help->ShowTopic(topic, true);
        g_help->show();
        g_help->raise();
        g_help->activateWindow();
    }

    bool OpenUrl(const std::string& url) override { return QDesktopServices::openUrl(QUrl(ToQ(url))); }

    std::string ReadSetting(const std::string& key, bool& found) override
    {
        QSettings s = Settings();
        found = s.contains(ToQ(key));
        return found ? FromQ(s.value(ToQ(key)).toString()) : std::string();
    }

    void WriteSetting(const std::string& key, const std::string& value) override
    {
        QSettings s = Settings();
        s.setValue(ToQ(key), ToQ(value));
    }

private:
    static QSettings Settings()
    {
        Application* app = App();
        return QSettings(ToQ(app ? app->RegistryKey() : std::string("Corvane")),
                         ToQ(app ? app->AppTitle() : std::string("Corvane Basketball")));
    }
};

QtBackend* g_backend = nullptr;
QApplication* g_qapp = nullptr;
int g_paintDepth = 0;
std::function<void(const std::string&)> g_warningHook;
QtMessageHandler g_toolkitHandler = nullptr;

void PassToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_warningHook && type != QtDebugMsg && type != QtInfoMsg)
        g_warningHook(FromQ(message));
    else if (g_toolkitHandler)
        g_toolkitHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    // The display has gone (its connection broke): the toolkit ends the process from inside its
    // event loop, and the teardown it starts there would crash on windows it can no longer
    // reach. The application lets go of what it has open instead, and the process ends here.
    if (message.contains("connection broke")) {
        if (Application* app = App())
            Guard([&] { app->OnDisplayLost(QApplication::activeModalWidget() != nullptr); });
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

// ---- ending when the system asks -------------------------------------------------------------
// A signal handler may do next to nothing: it writes a byte to a pipe, which the message loop
// watches, and the loop then ends the program as Game > Exit does.
int g_endPipe[2] = {-1, -1};

void OnEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    (void)!::write(g_endPipe[1], &byte, 1);
    errno = saved;
}

// Cancels the dialog or message box in the way, as Cancel (or No) would close it, without the
// questions a Cancel button may ask.
void CancelModal(QWidget* modal)
{
    if (Wnd* wnd = WndOfWidget(modal)) {
        if (auto* dialog = dynamic_cast<Dialog*>(wnd)) {
            dialog->EndDialog(IDCANCEL);
            return;
        }
        if (auto* sheet = dynamic_cast<PropertySheet*>(wnd)) {
            sheet->EndDialog(IDCANCEL);
            return;
        }
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        static_cast<QDialog*>(box)->done(-1);  // read as Cancel, or No
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

void EndAsked()
{
    static QTimer* ending = nullptr;
    if (ending)
        return;
    if (Application* app = App())
        app->OnEndAsked();
    ending = new QTimer(g_qapp);
    ending->setInterval(50);
    auto asked = std::make_shared<QElapsedTimer>();
    asked->start();
    QObject::connect(ending, &QTimer::timeout, g_qapp, [asked] { Guard([&] {
        Application* app = App();
        if (!app || !app->m_pMainWnd)
            return;  // still starting: the main window is closed once it is there
        if (!app->m_pMainWnd->HasWindow()) {
            ending->stop();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            CancelModal(modal);
            return;
        }
        if (!app->ReadyToEnd() && asked->elapsed() < 5000)
            return;
        // The frame may refuse while a job runs: asked again at the next tick.
        app->m_pMainWnd->OnClose();
    }); });
    ending->start();
}

void InstallEndSignals()
{
    if (g_endPipe[0] >= 0 || ::pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_endPipe[0], QSocketNotifier::Read, g_qapp);
    QObject::connect(notifier, &QSocketNotifier::activated, g_qapp, [] {
        char bytes[16];
        while (::read(g_endPipe[0], bytes, sizeof bytes) > 0) {
        }
        Guard(EndAsked);
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

void InstallMessageHandler()
{
    static const bool installed = [] {
        g_toolkitHandler = qInstallMessageHandler(PassToolkitMessage);
        return true;
    }();
    (void)installed;
}

// The last line of the guard: the entries of the backend each guard our code, and an event
// that reaches our code some other way is caught here before it could end the program.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override
    {
        struct Depth {
            bool paint;
            explicit Depth(bool p) : paint(p) { g_paintDepth += paint ? 1 : 0; }
            ~Depth() { g_paintDepth -= paint ? 1 : 0; }
        } depth(e->type() == QEvent::Paint);
        bool result = false;
        Guard([&] { result = QApplication::notify(receiver, e); });
        return result;
    }
};

// How many windows the program has shown (the input filter counts them).
long g_shownWindows = 0;

// Key and mouse presses go to the application object first (the splash window closes on them).
class InputFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        bool taken = false;
        Guard([&] { taken = Filter(obj, e); });
        return taken;
    }

private:
    static bool Filter(QObject* obj, QEvent* e)
    {
        if (!obj->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(obj);
        // A window the program shows (not one the window system merely shows again) is stamped
        // with the order of its showing.
        if (e->type() == QEvent::Show && widget->isWindow() && !e->spontaneous()) {
            widget->setProperty(kShownAt, QVariant::fromValue(static_cast<qlonglong>(++g_shownWindows)));
            return false;
        }
        Application* app = App();
        if (!app)
            return false;
        const long shownAt = static_cast<long>(widget->window()->property(kShownAt).toLongLong());
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat())
                return false;
            return app->PreTranslateInput(InputEvent{InputEvent::KeyDown, FromQtKey(k->key()), shownAt});
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::NonClientAreaMouseButtonPress)
            return app->PreTranslateInput(InputEvent{InputEvent::MouseDown, 0, shownAt});
        return false;
    }
    static constexpr const char* kShownAt = "fwShownAt";
};

void StartToolkit(int& argc, char** argv)
{
    if (g_qapp)
        return;
    InstallMessageHandler();
    g_qapp = new GuardedApplication(argc, argv);
    // Qt adopts the user's locale; league files and commentary need "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle("Fusion");
    // The classic desktop's 8-point sans-serif for menus, bars and controls without a font.
    QApplication::setFont(DialogQFont("Arial", 8));
    InitCorvaneResources();
    g_backend = new QtBackend;
    SetBackend(g_backend);
    g_qapp->installEventFilter(new InputFilter);
}

}  // namespace

bool PaintUnderWay() { return g_paintDepth > 0; }
}  // namespace qt

int RunApplication(Application& app, int argc, char** argv)
{
    qt::StartToolkit(argc, argv);
    qt::InstallEndSignals();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    app.SetArguments(args);
    SetPrompt(&qt::g_qtPrompt);
    int code = 0;
    bool started = false;
    // A start-up that failed half-way but has its main window goes on with it.
    if (!Guard([&] { started = app.InitInstance(); }))
        started = app.m_pMainWnd != nullptr;
    if (started)
        code = QApplication::exec();
    Guard([&] { code = std::max(code, app.ExitInstance()); });
    if (app.m_pMainWnd)
        app.m_pMainWnd->DestroyWindow();
    DropAllQtPeers();
    SetBackend(nullptr);
    SetPrompt(nullptr);
    return code;
}

void StartToolkitForTests()
{
    if (qt::g_qapp)
        return;
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Settings of tests stay out of the user's own.
    const QString dir = QDir::tempPath() + "/corvane-test-settings";
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir);
    static int argc = 1;
    static char name[] = "corvane-tests";
    static char* argv[] = {name, nullptr};
    qt::StartToolkit(argc, argv);
}

bool ToolkitRunning() { return qt::g_qapp != nullptr; }

long ShownWindowCount() { return qt::g_shownWindows; }

// ---- test driver ----

void InstallToolkitPrompt() { SetPrompt(&qt::g_qtPrompt); }

std::string ActiveMessageBoxText()
{
    QMessageBox* box = qt::ActiveBox();
    return box ? qt::FromQ(box->text()) : std::string();
}

std::string ActiveMessageBoxCaption()
{
    QMessageBox* box = qt::ActiveBox();
    return box ? qt::FromQ(box->windowTitle()) : std::string();
}

int ActiveMessageBoxWidth()
{
    QMessageBox* box = qt::ActiveBox();
    return box ? box->frameGeometry().width() : 0;
}

bool ActiveMessageBoxCaptionCut()
{
    QMessageBox* box = qt::ActiveBox();
    return box && box->width() < qt::MessageBoxTitleRoom(box->font(), box->windowTitle());
}

namespace {
QAbstractButton* ActiveBoxButton(int answer)
{
    QMessageBox* box = qt::ActiveBox();
    if (!box)
        return nullptr;
    QMessageBox::StandardButton b = answer == IdYes      ? QMessageBox::Yes
                                    : answer == IdNo     ? QMessageBox::No
                                    : answer == IdCancel ? QMessageBox::Cancel
                                                         : QMessageBox::Ok;
    return box->button(b);
}
}  // namespace

namespace {

QFileDialog* ActiveFileDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<QFileDialog*>(w))
            if (dlg->isVisible())
                return dlg;
    return nullptr;
}

}  // namespace

std::string ActiveFileDialogCaption()
{
    QFileDialog* dlg = ActiveFileDialog();
    return dlg ? qt::FromQ(dlg->windowTitle()) : std::string();
}

std::string ActiveFileDialogAcceptText()
{
    QFileDialog* dlg = ActiveFileDialog();
    if (!dlg)
        return {};
    auto* buttons = dlg->findChild<QDialogButtonBox*>();
    QPushButton* accept = buttons ? buttons->button(dlg->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                                  : QDialogButtonBox::Save)
                                  : nullptr;
    return accept ? qt::FromQ(accept->text()) : std::string();
}

std::string ActiveFileDialogFileName()
{
    QFileDialog* dlg = ActiveFileDialog();
    auto* edit = dlg ? dlg->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    return edit ? qt::FromQ(edit->text()) : std::string();
}

bool CancelActiveFileDialog()
{
    QFileDialog* dlg = ActiveFileDialog();
    if (!dlg)
        return false;
    dlg->reject();
    return true;
}

bool ChooseInActiveFileDialog(const std::string& path)
{
    QFileDialog* dlg = ActiveFileDialog();
    if (!dlg)
        return false;
    dlg->selectFile(qt::ToQ(path));
    static_cast<QDialog*>(dlg)->accept();  // the file dialog's own, as its Open button calls it
    return true;
}

bool AnswerActiveMessageBox(int answer)
{
    QAbstractButton* button = ActiveBoxButton(answer);
    if (!button)
        return false;
    button->click();
    return true;
}

namespace {

// A press and release of the left button in the middle of `target`, as the window system sends
// them.
// A mouse click at `at` in `target`, at its middle by default.
void ClickWidget(QWidget* target, std::optional<QPointF> where = std::nullopt)
{
    QPointer<QWidget> widget = target;
    const QPointF at = where ? *where : QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (!widget)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A key pressed and let go on the control that has the focus in `window`.
void PressKey(QWidget* window, int key)
{
    QPointer<QWidget> target = window->focusWidget() ? window->focusWidget() : window;
    const auto qtKey = static_cast<Qt::Key>(qt::ToQtKey(key));
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

}  // namespace

bool PressKeyOnActiveMessageBox(int key)
{
    QMessageBox* box = qt::ActiveBox();
    if (!box)
        return false;
    PressKey(box, key);
    return true;
}

bool ClickActiveMessageBoxButton(int answer)
{
    QAbstractButton* button = ActiveBoxButton(answer);
    if (!button)
        return false;
    ClickWidget(button);
    return true;
}

bool ClickDlgItem(const Wnd& wnd, int id)
{
    const Wnd* item = wnd.GetDlgItem(id);
    QWidget* w = item ? qt::WidgetOf(item) : nullptr;
    if (!w || !w->isVisible())
        return false;
    ClickWidget(w);
    return true;
}

bool ClickDlgItemAt(const Wnd& wnd, int id, double across, double down)
{
    const Wnd* item = wnd.GetDlgItem(id);
    QWidget* w = item ? qt::WidgetOf(item) : nullptr;
    if (!w || !w->isVisible())
        return false;
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, QPoint(int(w->width() * across), int(w->height() * down)));
    // The press goes where the pointer is: to whatever the window shows on top there.
    QWidget* target = top->childAt(at);
    if (!target)
        target = top;
    top->activateWindow();
    QCoreApplication::processEvents();
    // The toolkit gives a click's focus only for input from the system.
    if (target->focusPolicy() & Qt::ClickFocus)
        target->setFocus(Qt::MouseFocusReason);
    ClickWidget(target, QPointF(target->mapFrom(top, at)));
    return true;
}

bool ClickListRow(const Wnd& wnd, int id, int row)
{
    const Wnd* item = wnd.GetDlgItem(id);
    auto* list = item ? qobject_cast<QListWidget*>(qt::WidgetOf(item)) : nullptr;
    if (!list || !list->isVisible() || !list->item(row))
        return false;
    // A person's click makes the window active and, before the press arrives, gives the list
    // the focus (the toolkit does so only for input from the system).
    list->window()->activateWindow();
    QCoreApplication::processEvents();
    list->setFocus(Qt::MouseFocusReason);
    ClickWidget(list->viewport(), QRectF(list->visualItemRect(list->item(row))).center());
    return true;
}

namespace {
// The field of the edit box (or a combo box's edit field) `id` of a window that a person can type
// in; null without one.
QLineEdit* TypableField(const Wnd& wnd, int id)
{
    const Wnd* item = wnd.GetDlgItem(id);
    QWidget* w = item ? qt::WidgetOf(item) : nullptr;
    if (!w)
        return nullptr;
    auto* line = qobject_cast<QLineEdit*>(w);
    if (!line)
        line = w->findChild<QLineEdit*>();
    return line && line->isEnabled() && !line->isReadOnly() ? line : nullptr;
}

void SendKey(QLineEdit* line, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QPointer<QLineEdit> target = line;
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (!target)
        return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}
}  // namespace

bool TypeIntoDlgItem(const Wnd& wnd, int id, const std::string& text)
{
    QPointer<QLineEdit> target = TypableField(wnd, id);
    if (!target)
        return false;
    target->selectAll();
    for (const QChar c : qt::ToQ(text)) {
        SendKey(target, Qt::Key_unknown, Qt::NoModifier, QString(c));
        if (!target)
            return false;
    }
    return true;
}

bool PasteAtEndOfDlgItem(const Wnd& wnd, int id, const std::string& text)
{
    QLineEdit* line = TypableField(wnd, id);
    if (!line)
        return false;
    QGuiApplication::clipboard()->setText(qt::ToQ(text));
    line->end(false);
    SendKey(line, Qt::Key_V, Qt::ControlModifier);
    return true;
}

bool PasteOverDlgItem(const Wnd& wnd, int id, const std::string& text)
{
    QLineEdit* line = TypableField(wnd, id);
    if (!line)
        return false;
    QGuiApplication::clipboard()->setText(qt::ToQ(text));
    line->selectAll();
    SendKey(line, Qt::Key_V, Qt::ControlModifier);
    return true;
}

bool PressKeyAtEndOfDlgItem(const Wnd& wnd, int id, int key)
{
    QLineEdit* line = TypableField(wnd, id);
    if (!line)
        return false;
    line->end(false);
    SendKey(line, qt::ToQtKey(key), Qt::NoModifier);
    return true;
}

std::string ShownText(const Wnd& wnd)
{
    QWidget* w = qt::WidgetOf(&wnd);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return qt::FromQ(e->text());
    if (auto* l = qobject_cast<QLabel*>(w))
        return qt::FromQ(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return qt::FromQ(b->text());
    if (w && w->isWindow())
        return qt::FromQ(w->windowTitle());
    return std::string();
}

std::string ShownSelection(const Wnd& wnd)
{
    QWidget* w = qt::WidgetOf(&wnd);
    auto* line = qobject_cast<QLineEdit*>(w);
    if (!line && w)
        line = w->findChild<QLineEdit*>();
    return line ? qt::FromQ(line->selectedText()) : std::string();
}

std::vector<std::string> ShownRows(const Wnd& list)
{
    std::vector<std::string> rows;
    if (auto* l = qobject_cast<QListWidget*>(qt::WidgetOf(&list)))
        for (int i = 0; i < l->count(); ++i)
            rows.push_back(qt::FromQ(l->item(i)->text()));
    return rows;
}

std::string DrawnLeftToRight(const std::string& text)
{
    const QString s = qt::ShownQ(text);
    QTextLayout layout(s, QApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1 << 20);
    layout.endLayout();
    // Each code point where its glyph lands: the toolkit's own reordering, read off the line.
    std::vector<std::pair<qreal, QString>> placed;
    for (int i = 0; i < s.size(); ++i) {
        const int length = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const char32_t c = s.mid(i, length).toUcs4().value(0);
        const QList<QGlyphRun> runs = layout.glyphRuns(i, length);
        if (!(c >= 0x2066 && c <= 0x2069) && !runs.isEmpty() && !runs.front().positions().isEmpty())
            placed.emplace_back(runs.front().positions().front().x(), s.mid(i, length));
        i += length - 1;
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString drawn;
    for (const auto& p : placed)
        drawn += p.second;
    return qt::FromQ(drawn);
}

bool ShownChecked(const Wnd& wnd)
{
    auto* b = qobject_cast<QAbstractButton*>(qt::WidgetOf(&wnd));
    return b && b->isChecked();
}

Wnd* ActiveModalWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? qt::WndOfWidget(modal) : nullptr;
}

bool PressKeyOnWindow(const Wnd& wnd, int key)
{
    QWidget* w = qt::WidgetOf(&wnd);
    if (!w || !w->isVisible())
        return false;
    PressKey(w->window(), key);
    return true;
}

bool GrabToPng(const Wnd& wnd, const std::string& path)
{
    QWidget* w = qt::WidgetOf(&wnd);
    if (!w)
        return false;
    return w->grab().save(qt::ToQ(path), "PNG");
}

std::string PdfText(const std::string& path)
{
    QFile file(qt::ToQ(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray pdf = file.readAll();
    // Every stream, inflated where it is compressed.
    std::vector<QByteArray> streams;
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 6)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end")
            continue;
        qsizetype begin = at + 6;
        if (begin < pdf.size() && pdf[begin] == '\r')
            ++begin;
        if (begin < pdf.size() && pdf[begin] == '\n')
            ++begin;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0)
            break;
        const QByteArray raw = pdf.mid(begin, end - begin);
        const QByteArray dict = pdf.mid(std::max<qsizetype>(0, at - 200), 200);
        if (dict.contains("/FlateDecode")) {
            QByteArray sized(4, '\0');
            const quint32 guess = quint32(raw.size() * 32 + 4096);
            sized[0] = char(guess >> 24);
            sized[1] = char(guess >> 16);
            sized[2] = char(guess >> 8);
            sized[3] = char(guess);
            streams.push_back(qUncompress(sized + raw));
        } else {
            streams.push_back(raw);
        }
        at = end;
    }
    // Glyph codes to characters from the character maps (bfchar and bfrange entries).
    std::map<uint32_t, QString> glyphs;
    QRegularExpression hex("<([0-9A-Fa-f]+)>");
    auto code = [](const QString& h) { return uint32_t(h.toUInt(nullptr, 16)); };
    auto text = [&](const QString& h) {
        QString out;
        for (int i = 0; i + 4 <= h.size(); i += 4)
            out += QChar(char16_t(h.mid(i, 4).toUShort(nullptr, 16)));
        return out;
    };
    for (const QByteArray& st : streams) {
        const QString s = QString::fromLatin1(st);
        for (qsizetype b = s.indexOf("beginbfrange"); b >= 0; b = s.indexOf("beginbfrange", b + 1)) {
            const qsizetype e = s.indexOf("endbfrange", b);
            for (const QString& line : s.mid(b, e - b).split('\n')) {
                QList<QString> parts;
                for (auto it = hex.globalMatch(line); it.hasNext();)
                    parts << it.next().captured(1);
                if (parts.size() < 3)
                    continue;
                const uint32_t lo = code(parts[0]), hi = code(parts[1]);
                if (line.contains('[')) {
                    for (uint32_t c = lo; c <= hi && int(c - lo) + 2 < parts.size(); ++c)
                        glyphs[c] = text(parts[int(c - lo) + 2]);
                } else {
                    const uint32_t first = code(parts[2]);
                    for (uint32_t c = lo; c <= hi; ++c)
                        glyphs[c] = QChar(char16_t(first + (c - lo)));
                }
            }
        }
        for (qsizetype b = s.indexOf("beginbfchar"); b >= 0; b = s.indexOf("beginbfchar", b + 1)) {
            const qsizetype e = s.indexOf("endbfchar", b);
            for (const QString& line : s.mid(b, e - b).split('\n')) {
                QList<QString> parts;
                for (auto it = hex.globalMatch(line); it.hasNext();)
                    parts << it.next().captured(1);
                if (parts.size() >= 2)
                    glyphs[code(parts[0])] = text(parts[1]);
            }
        }
    }
    // The text objects of the content streams, in order.
    QString out;
    QRegularExpression shown("<([0-9A-Fa-f]+)>\\s*Tj|\\[([^\\]]*)\\]\\s*TJ|\\bET\\b");
    for (const QByteArray& st : streams) {
        const QString s = QString::fromLatin1(st);
        if (!s.contains("BT"))
            continue;
        for (auto it = shown.globalMatch(s); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0) == "ET") {
                out += '\n';
                continue;
            }
            QString codes = m.captured(1);
            if (codes.isEmpty())
                for (auto h = hex.globalMatch(m.captured(2)); h.hasNext();)
                    codes += h.next().captured(1);
            for (int i = 0; i + 4 <= codes.size(); i += 4) {
                auto g = glyphs.find(code(codes.mid(i, 4)));
                QString c = g == glyphs.end() ? QString("?") : g->second;
                for (QChar& ch : c)
                    if (ch.unicode() < 0x20)
                        ch = ' ';  // the space glyph is mapped to a control character
                out += c;
            }
        }
    }
    return qt::FromQ(out);
}

int HelpWindowCutTitles()
{
    if (!qt::g_help || !qt::g_help->isVisible())
        return 0;
    return qt::g_help->CutTitles();
}

std::string HelpWindowText()
{
    if (!qt::g_help || !qt::g_help->isVisible())
        return std::string();
    return qt::g_help->m_current;
}

std::string HelpWindowBody()
{
    if (!qt::g_help || !qt::g_help->isVisible())
        return std::string();
    return qt::g_help->Body();
}

std::vector<std::string> HelpWindowContents()
{
    if (!qt::g_help || !qt::g_help->isVisible())
        return {};
    return qt::g_help->Titles();
}

bool HelpWindowUsable()
{
    if (!qt::g_help || !qt::g_help->isVisible())
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* w = qt::g_help; w; w = w->parentWidget())
        if (w == modal)
            return true;
    return !modal;
}

void SetToolkitWarningHook(std::function<void(const std::string& message)> hook)
{
    qt::g_warningHook = std::move(hook);
    qt::InstallMessageHandler();
}

}  // namespace fw
