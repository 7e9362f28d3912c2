#include "services/canvas_doc/block_markdown.h"

#include "services/canvas_doc/canvas_preprocess.h"
#include "services/markup/answer_text.h"

#include <md4c.h>

#include <algorithm>
#include <optional>

namespace kestrum::canvas {

namespace {

const QString kBold = QStringLiteral("bold");
const QString kItalic = QStringLiteral("italic");
const QString kUnderline = QStringLiteral("underline");
const QString kStrike = QStringLiteral("strikethrough");
const QString kCode = QStringLiteral("code");
const QString kHref = QStringLiteral("href");
const QString kFontColor = QStringLiteral("font_color");
const QString kBgColor = QStringLiteral("bg_color");

// The formatting levels of the writing, outermost first: link,
// strike-through, underline, bold, italic.
QVariant styleLevelValue(const QVariantMap &a, int level)
{
    switch (level) {
    case 0:
        return a.value(kHref).toString().isEmpty() ? QVariant() : a.value(kHref);
    case 1:
        return a.value(kStrike).toBool() ? QVariant(true) : QVariant();
    case 2:
        return a.value(kUnderline).toBool() ? QVariant(true) : QVariant();
    case 3:
        return a.value(kBold).toBool() ? QVariant(true) : QVariant();
    case 4:
        return a.value(kItalic).toBool() ? QVariant(true) : QVariant();
    }
    return {};
}

const QString &styleLevelKey(int level)
{
    static const QString *keys[] = {&kHref, &kStrike, &kUnderline, &kBold, &kItalic};
    return *keys[level];
}

// The text as writing gives it back: markers hug the text, so blanks at the
// ends of a formatted stretch (and a stretch of blanks alone) are written
// outside it and read back unformatted. Reading drops that formatting at
// once, so that what was read is written and read again unchanged.
class WrittenForm {
public:
    explicit WrittenForm(const Delta &delta) : m_delta(delta)
    {
        // Only blanks lose formatting: without a formatted blank there is
        // nothing to do.
        bool formattedBlank = false;
        for (const TextRun &run : delta.runs()) {
            if (run.attributes.isEmpty())
                continue;
            for (const QChar c : run.text)
                formattedBlank = formattedBlank || c.isSpace() || markup::isSpace(c);
        }
        if (!formattedBlank)
            return;
        m_changes = true;
        for (const TextRun &run : delta.runs()) {
            for (const QChar c : run.text) {
                m_text += c;
                m_attributes.append(run.attributes);
            }
        }
    }

    Delta result()
    {
        if (!m_changes)
            return m_delta;
        level(0, m_text.size(), 0);
        Delta out;
        for (qsizetype i = 0; i < m_text.size();) {
            qsizetype j = i + 1;
            while (j < m_text.size() && m_attributes[j] == m_attributes[i])
                ++j;
            out.append(m_text.sliced(i, j - i), m_attributes[i]);
            i = j;
        }
        return out;
    }

private:
    void strip(qsizetype from, qsizetype to, std::initializer_list<const QString *> keys)
    {
        qsizetype lead = from;
        while (lead < to && m_text[lead].isSpace())
            ++lead;
        qsizetype trail = to;
        while (trail > lead && m_text[trail - 1].isSpace())
            --trail;
        for (qsizetype i = from; i < to; ++i) {
            if (i >= lead && i < trail)
                continue;
            for (const QString *key : keys)
                m_attributes[i].remove(*key);
        }
    }

    // Within one written run of text: code and colours hug it too.
    void runs(qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to;) {
            qsizetype j = i + 1;
            while (j < to && m_attributes[j] == m_attributes[i])
                ++j;
            // A run of blanks gets no colour span at all.
            if (markup::isBlank(QStringView(m_text).sliced(i, j - i))) {
                for (qsizetype k = i; k < j; ++k) {
                    m_attributes[k].remove(kFontColor);
                    m_attributes[k].remove(kBgColor);
                }
            }
            strip(i, j, {&kCode, &kFontColor, &kBgColor});
            i = j;
        }
    }

    void level(qsizetype from, qsizetype to, int level)
    {
        if (level == 5) {
            runs(from, to);
            return;
        }
        for (qsizetype i = from; i < to;) {
            const QVariant value = styleLevelValue(m_attributes[i], level);
            qsizetype j = i + 1;
            while (j < to && styleLevelValue(m_attributes[j], level) == value)
                ++j;
            if (!value.isValid()) {
                this->level(i, j, level + 1);
            } else if (level == 3) {
                bool italic = true;
                for (qsizetype k = i; k < j && italic; ++k)
                    italic = styleLevelValue(m_attributes[k], 4).isValid();
                // Inner levels first: they group by the attributes as they were.
                if (italic) {
                    this->level(i, j, 5);
                    strip(i, j, {&kBold, &kItalic});
                } else {
                    this->level(i, j, 4);
                    strip(i, j, {&kBold});
                }
            } else {
                this->level(i, j, level + 1);
                strip(i, j, {&styleLevelKey(level)});
            }
            i = j;
        }
    }

    Delta m_delta;
    bool m_changes = false;
    QString m_text;
    QList<QVariantMap> m_attributes;
};

// ---------------------------------------------------------------- reading

QString fromUtf8(const MD_CHAR *text, MD_SIZE size)
{
    return QString::fromUtf8(text, qsizetype(size));
}

QString attributeText(const MD_ATTRIBUTE &attribute)
{
    return fromUtf8(attribute.text, attribute.size);
}

bool isBreakTag(const QString &html)
{
    QString t = html.toLower();
    t.remove(u' ');
    return t == u"<br>" || t == u"<br/>";
}

// How deep list items nest.
constexpr qsizetype kDeepestItems = 32;

class Reader {
public:
    Reader(const QList<ColourMark> &marks) : m_marks(marks) {}

    QList<Node> read(const QString &markdown)
    {
        const QByteArray utf8 = markdown.toUtf8();
        MD_PARSER parser{};
        parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS | MD_FLAG_NOHTMLBLOCKS
            | MD_FLAG_NOINDENTEDCODEBLOCKS;
        parser.enter_block = [](MD_BLOCKTYPE type, void *detail, void *self) {
            static_cast<Reader *>(self)->enterBlock(type, detail);
            return 0;
        };
        parser.leave_block = [](MD_BLOCKTYPE type, void *detail, void *self) {
            static_cast<Reader *>(self)->leaveBlock(type, detail);
            return 0;
        };
        parser.enter_span = [](MD_SPANTYPE type, void *detail, void *self) {
            static_cast<Reader *>(self)->enterSpan(type, detail);
            return 0;
        };
        parser.leave_span = [](MD_SPANTYPE type, void *detail, void *self) {
            static_cast<Reader *>(self)->leaveSpan(type);
            return 0;
        };
        parser.text = [](MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *self) {
            static_cast<Reader *>(self)->text(type, text, size);
            return 0;
        };
        m_source = QByteArrayView(utf8);
        md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, this);
        finishTarget();
        return m_blocks;
    }

private:
    enum class Line { Same, ChildParagraph };
    struct ListFrame {
        bool numbered = false;
        int start = 1;
        bool first = true;
    };
    struct Item {
        Path path;
        bool ownUsed = false;
    };
    struct TableFrame {
        Path path;
        int row = -1;
        int col = 0;
        int cols = 0;
    };

    // The blocks under a path, the last ones found kept: items in items
    // would otherwise walk down every level for each item.
    QList<Node> &listAt(const Path &parent)
    {
        if (parent.isEmpty())
            return m_blocks;
        if (m_lastList && parent == m_lastListPath)
            return *m_lastList;
        Node *node = &m_blocks[parent.first()];
        for (qsizetype i = 1; i < parent.size(); ++i)
            node = &node->children[parent[i]];
        m_lastListPath = parent;
        m_lastList = &node->children;
        return node->children;
    }
    // After blocks are added to or taken from a list: the list kept stays
    // where it is if it was that one, and may have moved if not.
    void changed(const QList<Node> &list)
    {
        if (&list != m_lastList)
            m_lastList = nullptr;
    }
    Node &nodeAt(const Path &path) { return listAt(path.first(path.size() - 1))[path.last()]; }

    Path container() const { return m_containers.isEmpty() ? Path{} : m_containers.last(); }

    Path append(const Node &node)
    {
        const Path parent = container();
        QList<Node> &list = listAt(parent);
        list.append(node);
        changed(list);
        Path path = parent;
        path.append(int(list.size() - 1));
        return path;
    }

    void startTarget(const Path &path, Line line, bool dropIfEmpty = false)
    {
        finishTarget();
        m_target = path;
        m_line = line;
        m_dropIfEmpty = dropIfEmpty;
        m_runs.clear();
    }

    // A block that takes text where none was opened: the item's own text,
    // then paragraphs of the item.
    void ensureTarget()
    {
        if (m_target)
            return;
        if (!m_items.isEmpty() && container() == m_items.last().path) {
            Item &item = m_items.last();
            if (!item.ownUsed) {
                item.ownUsed = true;
                startTarget(item.path, Line::ChildParagraph);
                return;
            }
        }
        startTarget(append(Node(m_quoteDepth > 0 ? block::quote : block::paragraph)), Line::Same);
    }

    void finishTarget()
    {
        if (!m_target)
            return;
        const Path path = *m_target;
        m_target.reset();
        Node &node = nodeAt(path);
        if (node.type == block::code) {
            QString code;
            for (const TextRun &run : std::as_const(m_runs))
                code += run.text;
            if (code.endsWith(u'\n'))
                code.chop(1);
            node.delta = Delta(code);
        } else {
            node.delta = WrittenForm(applyMarks(m_runs)).result();
        }
        m_runs.clear();
        // Only a paragraph opened for the text after an image goes: the own
        // text of a list item is the item itself, which stays (an item that
        // begins with an image).
        if (m_dropIfEmpty && m_line != Line::ChildParagraph && node.delta.isEmpty() && node.children.isEmpty()) {
            QList<Node> &list = listAt(path.first(path.size() - 1));
            if (path.last() == list.size() - 1) {
                list.removeLast();
                changed(list);
            }
        }
    }

    // A line break inside a block: what follows is a block of its own.
    void breakLine()
    {
        if (!m_target)
            return;
        const Path path = *m_target;
        const Line line = m_line;
        const QString type = nodeAt(path).type;
        finishTarget();
        // Elements pair within their line, as the line is a block.
        m_underline = m_boldElements = m_italicElements = m_strikeElements = 0;
        if (line == Line::ChildParagraph) {
            startTarget(append(Node(block::paragraph)), Line::Same);
            return;
        }
        const QString next = type == block::heading ? block::paragraph : type;
        QList<Node> &list = listAt(path.first(path.size() - 1));
        Node node(next);
        if (type == block::numberedList || type == block::todoList || type == block::bulletedList)
            node = Node(block::paragraph);
        list.append(node);
        changed(list);
        Path added = path.first(path.size() - 1);
        added.append(int(list.size() - 1));
        startTarget(added, Line::Same);
    }

    QVariantMap currentAttributes() const
    {
        QVariantMap a;
        if (m_bold > 0 || m_boldElements > 0)
            a.insert(kBold, true);
        if (m_italic > 0 || m_italicElements > 0)
            a.insert(kItalic, true);
        if (m_strike > 0 || m_strikeElements > 0)
            a.insert(kStrike, true);
        if (m_underline > 0)
            a.insert(kUnderline, true);
        if (m_codeSpan > 0)
            a.insert(kCode, true);
        if (!m_links.isEmpty() && m_links.last())
            a.insert(kHref, *m_links.last());
        return a;
    }

    void addText(const QString &text)
    {
        if (text.isEmpty())
            return;
        ensureTarget();
        QVariantMap a = currentAttributes();
        if (!m_runs.isEmpty() && m_runs.last().attributes == a)
            m_runs.last().text += text;
        else
            m_runs.append({text, a});
    }

    void enterBlock(MD_BLOCKTYPE type, void *detail)
    {
        if (type != MD_BLOCK_DOC)
            finishTarget();
        switch (type) {
        case MD_BLOCK_QUOTE:
            ++m_quoteDepth;
            break;
        case MD_BLOCK_UL:
            m_lists.append(ListFrame{});
            break;
        case MD_BLOCK_OL:
            m_lists.append({true, int(static_cast<MD_BLOCK_OL_DETAIL *>(detail)->start), true});
            break;
        case MD_BLOCK_LI: {
            const auto *li = static_cast<MD_BLOCK_LI_DETAIL *>(detail);
            ListFrame frame = m_lists.isEmpty() ? ListFrame{} : m_lists.last();
            Node node(block::bulletedList);
            if (frame.numbered) {
                node.type = block::numberedList;
                if (frame.first && frame.start != 1)
                    node.attributes.insert(QStringLiteral("number"), frame.start);
            } else if (li->is_task) {
                node.type = block::todoList;
                node.attributes.insert(QStringLiteral("checked"), li->task_mark == 'x' || li->task_mark == 'X');
            }
            if (!m_lists.isEmpty())
                m_lists.last().first = false;
            // Items nested deeper than this are items of the deepest level:
            // written, each level is indented once more, and a text of
            // items in items ("* * * …") would grow with the square of its
            // length at every save.
            Path path;
            if (m_items.size() >= kDeepestItems) {
                const Path parent = m_items.last().path.first(m_items.last().path.size() - 1);
                QList<Node> &siblings = listAt(parent);
                siblings.append(node);
                changed(siblings);
                path = parent;
                path.append(int(siblings.size() - 1));
            } else {
                path = append(node);
            }
            m_containers.append(path);
            m_items.append({path, false});
            break;
        }
        case MD_BLOCK_P: {
            if (!m_items.isEmpty() && container() == m_items.last().path && !m_items.last().ownUsed) {
                m_items.last().ownUsed = true;
                startTarget(m_items.last().path, Line::ChildParagraph);
            } else {
                startTarget(append(Node(m_quoteDepth > 0 ? block::quote : block::paragraph)), Line::Same);
            }
            break;
        }
        case MD_BLOCK_H: {
            Node node(block::heading);
            node.attributes.insert(QStringLiteral("level"), int(static_cast<MD_BLOCK_H_DETAIL *>(detail)->level));
            startTarget(append(node), Line::Same);
            break;
        }
        case MD_BLOCK_CODE: {
            Node node(block::code);
            const QString language = attributeText(static_cast<MD_BLOCK_CODE_DETAIL *>(detail)->lang);
            if (!language.isEmpty())
                node.attributes.insert(QStringLiteral("language"), language);
            startTarget(append(node), Line::Same);
            m_inCodeBlock = true;
            break;
        }
        case MD_BLOCK_HR:
            append(Node(block::divider));
            break;
        case MD_BLOCK_TABLE:
            m_tables.append({append(Node(block::table))});
            break;
        case MD_BLOCK_TR:
            if (!m_tables.isEmpty()) {
                ++m_tables.last().row;
                m_tables.last().col = 0;
            }
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD: {
            if (m_tables.isEmpty())
                break;
            TableFrame &table = m_tables.last();
            Node cell(block::tableCell);
            cell.attributes.insert(QStringLiteral("rowPosition"), table.row);
            cell.attributes.insert(QStringLiteral("colPosition"), table.col);
            ++table.col;
            table.cols = std::max(table.cols, table.col);
            QList<Node> &cells = nodeAt(table.path).children;
            cells.append(cell);
            changed(cells);
            Path path = table.path;
            path.append(int(cells.size() - 1));
            m_containers.append(path);
            startTarget(append(Node(block::paragraph)), Line::Same);
            break;
        }
        default:
            break;
        }
    }

    void leaveBlock(MD_BLOCKTYPE type, void *)
    {
        finishTarget();
        switch (type) {
        case MD_BLOCK_QUOTE:
            --m_quoteDepth;
            break;
        case MD_BLOCK_UL:
        case MD_BLOCK_OL:
            if (!m_lists.isEmpty())
                m_lists.removeLast();
            break;
        case MD_BLOCK_LI:
            if (!m_items.isEmpty())
                m_items.removeLast();
            if (!m_containers.isEmpty())
                m_containers.removeLast();
            break;
        case MD_BLOCK_CODE:
            m_inCodeBlock = false;
            break;
        case MD_BLOCK_TH:
        case MD_BLOCK_TD:
            if (!m_containers.isEmpty())
                m_containers.removeLast();
            break;
        case MD_BLOCK_TABLE:
            if (!m_tables.isEmpty()) {
                const TableFrame table = m_tables.takeLast();
                Node &node = nodeAt(table.path);
                node.attributes.insert(QStringLiteral("rowsLen"), table.row + 1);
                node.attributes.insert(QStringLiteral("colsLen"), table.cols);
            }
            break;
        default:
            break;
        }
        // Inline state never leaks out of its block.
        if (type == MD_BLOCK_P || type == MD_BLOCK_H || type == MD_BLOCK_TD || type == MD_BLOCK_TH
            || type == MD_BLOCK_LI)
            m_underline = m_boldElements = m_italicElements = m_strikeElements = 0;
    }

    void enterSpan(MD_SPANTYPE type, void *detail)
    {
        switch (type) {
        case MD_SPAN_EM:
            ++m_italic;
            break;
        case MD_SPAN_STRONG:
            ++m_bold;
            break;
        case MD_SPAN_DEL:
            ++m_strike;
            break;
        case MD_SPAN_CODE:
            ++m_codeSpan;
            break;
        case MD_SPAN_A:
        {
            // A link to another scheme ("javascript:") keeps its text only,
            // as an anchor to one does.
            const QString href = restoreMarks(attributeText(static_cast<MD_SPAN_A_DETAIL *>(detail)->href));
            m_links.append(canvas_passes::linkSchemeRefused(href) ? std::nullopt : std::optional<QString>(href));
            break;
        }
        case MD_SPAN_IMG:
        {
            // A picture at another scheme ("javascript:", "data:", "file:")
            // keeps its text only, as a link to one does.
            const QString src = restoreMarks(attributeText(static_cast<MD_SPAN_IMG_DETAIL *>(detail)->src));
            const bool refused = m_image == 0 && canvas_passes::linkSchemeRefused(src);
            m_refusedImages.append(refused);
            if (!refused && m_image++ == 0)
                m_imageUrl = src;
            break;
        }
        default:
            break;
        }
    }

    void leaveSpan(MD_SPANTYPE type)
    {
        switch (type) {
        case MD_SPAN_EM:
            --m_italic;
            break;
        case MD_SPAN_STRONG:
            --m_bold;
            break;
        case MD_SPAN_DEL:
            --m_strike;
            break;
        case MD_SPAN_CODE:
            --m_codeSpan;
            break;
        case MD_SPAN_A:
            if (!m_links.isEmpty())
                m_links.removeLast();
            break;
        case MD_SPAN_IMG:
            if (!m_refusedImages.isEmpty() && m_refusedImages.takeLast())
                break;
            if (--m_image == 0)
                placeImage();
            break;
        default:
            break;
        }
    }

    // An image is a block of its own; the text around it stays in blocks
    // of the kind it was in.
    void placeImage()
    {
        ensureTarget();
        const Path path = *m_target;
        const Line line = m_line;
        const QString type = nodeAt(path).type;
        m_dropIfEmpty = m_dropIfEmpty || m_runs.isEmpty();
        finishTarget();
        Node image(block::image);
        image.attributes.insert(QStringLiteral("url"), m_imageUrl);
        const Path parent = line == Line::ChildParagraph ? path : path.first(path.size() - 1);
        QList<Node> &list = listAt(parent);
        list.append(image);
        const QString next = line == Line::ChildParagraph || type == block::heading || type == block::bulletedList
                || type == block::numberedList || type == block::todoList
            ? block::paragraph
            : type;
        list.append(Node(next));
        changed(list);
        Path added = parent;
        added.append(int(list.size() - 1));
        startTarget(added, Line::Same, true);
    }

    void text(MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size)
    {
        if (m_image > 0)
            return;
        switch (type) {
        case MD_TEXT_SOFTBR:
        case MD_TEXT_BR:
            breakLine();
            return;
        case MD_TEXT_NULLCHAR:
            addText(QString(QChar(0xFFFD)));
            return;
        case MD_TEXT_HTML: {
            const QString html = fromUtf8(text, size);
            const QString lower = html.toLower();
            if (isBreakTag(html)) {
                breakLine();
                return;
            }
            // Formatting elements, written bare: "<u>" … "</u>", and <b>,
            // <i> and <del> where markers would not serve.
            static const std::pair<QLatin1StringView, int Reader::*> elements[] = {
                {QLatin1StringView("u"), &Reader::m_underline},
                {QLatin1StringView("b"), &Reader::m_boldElements},
                {QLatin1StringView("i"), &Reader::m_italicElements},
                {QLatin1StringView("del"), &Reader::m_strikeElements}};
            const bool closing = lower.startsWith(u"</");
            const QStringView tag = QStringView(lower).sliced(closing ? 2 : 1);
            for (const auto &[name, count] : elements) {
                if (tag.size() == name.size() + 1 && tag.startsWith(name) && tag.back() == u'>') {
                    this->*count = closing ? std::max(0, this->*count - 1) : this->*count + 1;
                    return;
                }
            }
            addText(html);
            return;
        }
        case MD_TEXT_CODE:
            if (m_inCodeBlock) {
                codeText(text, size);
                return;
            }
            addText(fromUtf8(text, size));
            return;
        default:
            addText(fromUtf8(text, size));
        }
    }

    // A line of a code block. The markdown reader gives the indentation of
    // a line as blanks of its own (a tab as the blanks to its stop): the
    // line's own tabs and blanks are taken from the text instead, those
    // that span as many columns at the end of its leading white space.
    void codeText(const MD_CHAR *text, MD_SIZE size)
    {
        const bool inSource = text >= m_source.data() && text < m_source.data() + m_source.size();
        if (!inSource && size > 0 && std::all_of(text, text + size, [](char c) { return c == ' '; })) {
            m_codeIndent += qsizetype(size);
            return;
        }
        if (m_codeIndent > 0) {
            QString indent(m_codeIndent, u' ');
            if (inSource) {
                const qsizetype at = text - m_source.data();
                qsizetype start = at;
                while (start > 0 && (m_source[start - 1] == ' ' || m_source[start - 1] == '\t'))
                    --start;
                // Columns from the line's start, tabs to stops of 4.
                QList<qsizetype> columns;
                qsizetype column = 0;
                for (qsizetype i = start; i < at; ++i) {
                    columns.append(column);
                    column = m_source[i] == '\t' ? (column / 4 + 1) * 4 : column + 1;
                }
                for (qsizetype i = 0; i < columns.size(); ++i) {
                    if (column - columns[i] == m_codeIndent) {
                        indent = QString::fromLatin1(m_source.sliced(start + i, at - start - i));
                        break;
                    }
                }
            }
            m_codeIndent = 0;
            addText(indent);
        }
        addText(fromUtf8(text, size));
    }

    const ColourMark *markAt(const QString &text, qsizetype at, qsizetype *end) const
    {
        if (text[at] != kMarkStart)
            return nullptr;
        qsizetype i = at + 1;
        qsizetype index = 0;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128 && i - at < 9) {
            index = index * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        if (i == at + 1 || i >= text.size() || text[i] != kMarkEnd || index >= m_marks.size())
            return nullptr;
        *end = i + 1;
        return &m_marks[index];
    }

    QString restoreMarks(const QString &text) const
    {
        if (!text.contains(kMarkStart))
            return text;
        QString out;
        for (qsizetype i = 0; i < text.size();) {
            qsizetype end = 0;
            if (const ColourMark *mark = markAt(text, i, &end)) {
                out += mark->source;
                i = end;
            } else {
                out += text[i++];
            }
        }
        return out;
    }

    // The runs with their colour marks turned into colours: an opening mark
    // pairs with the first closing mark of its kind after it.
    Delta applyMarks(const QList<TextRun> &runs) const
    {
        struct Found {
            qsizetype run, at, end;
            const ColourMark *mark;
            bool paired = false;
        };
        QList<Found> found;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QString &t = runs[r].text;
            if (!t.contains(kMarkStart))
                continue;
            for (qsizetype i = 0; i < t.size(); ++i) {
                qsizetype end = 0;
                if (const ColourMark *mark = markAt(t, i, &end)) {
                    found.append({r, i, end, mark});
                    i = end - 1;
                }
            }
        }
        if (found.isEmpty()) {
            Delta out;
            for (const TextRun &run : runs)
                out.append(run.text, run.attributes);
            return out;
        }
        std::optional<qsizetype> openFont, openBg;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const bool codeRun = runs[found[i].run].attributes.contains(kCode);
            if (codeRun)
                continue;
            switch (found[i].mark->kind) {
            case ColourMark::Kind::FontOpen:
                if (!openFont)
                    openFont = i;
                break;
            case ColourMark::Kind::BackgroundOpen:
                if (!openBg)
                    openBg = i;
                break;
            case ColourMark::Kind::FontClose:
                if (openFont) {
                    found[*openFont].paired = found[i].paired = true;
                    openFont.reset();
                }
                break;
            case ColourMark::Kind::BackgroundClose:
                if (openBg) {
                    found[*openBg].paired = found[i].paired = true;
                    openBg.reset();
                }
                break;
            }
        }
        Delta out;
        QString font, bg;
        qsizetype next = 0;
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const QString &t = runs[r].text;
            qsizetype copied = 0;
            auto flush = [&](qsizetype until) {
                if (until <= copied)
                    return;
                QVariantMap a = runs[r].attributes;
                if (!font.isEmpty())
                    a.insert(kFontColor, font);
                if (!bg.isEmpty())
                    a.insert(kBgColor, bg);
                out.append(t.sliced(copied, until - copied), a);
            };
            while (next < found.size() && found[next].run == r) {
                const Found &f = found[next++];
                flush(f.at);
                copied = f.end;
                if (!f.paired) {
                    QVariantMap a = runs[r].attributes;
                    if (!font.isEmpty())
                        a.insert(kFontColor, font);
                    if (!bg.isEmpty())
                        a.insert(kBgColor, bg);
                    out.append(f.mark->source, a);
                    continue;
                }
                switch (f.mark->kind) {
                case ColourMark::Kind::FontOpen:
                    font = f.mark->value;
                    break;
                case ColourMark::Kind::FontClose:
                    font.clear();
                    break;
                case ColourMark::Kind::BackgroundOpen:
                    bg = f.mark->value;
                    break;
                case ColourMark::Kind::BackgroundClose:
                    bg.clear();
                    break;
                }
            }
            flush(t.size());
        }
        return out;
    }

    const QList<ColourMark> &m_marks;
    QList<Node> m_blocks;
    Path m_lastListPath;
    QList<Node> *m_lastList = nullptr;
    QList<Path> m_containers;
    QList<ListFrame> m_lists;
    QList<Item> m_items;
    QList<TableFrame> m_tables;
    std::optional<Path> m_target;
    Line m_line = Line::Same;
    bool m_dropIfEmpty = false;
    QList<TextRun> m_runs;
    int m_quoteDepth = 0;
    int m_bold = 0, m_italic = 0, m_strike = 0, m_underline = 0, m_codeSpan = 0, m_image = 0;
    int m_boldElements = 0, m_italicElements = 0, m_strikeElements = 0;
    QList<std::optional<QString>> m_links; // none: a link that is refused
    QString m_imageUrl;
    // Each open picture, whether its address was refused.
    QList<bool> m_refusedImages;
    bool m_inCodeBlock = false;
    // The text read, and the indentation of the code line being read.
    QByteArrayView m_source;
    qsizetype m_codeIndent = 0;
};

// ---------------------------------------------------------------- writing

bool isMarkupCharacter(QChar c, bool inTable)
{
    switch (c.unicode()) {
    case u'\\':
    case u'*':
    case u'_':
    case u'`':
    case u'~':
    case u'[':
    case u']':
    case u'<':
    case u'|':
        return true;
    // The clean-up reads "# " after a bar in a table row as a heading in a
    // cell, an escaped bar too.
    case u'#':
        return inTable;
    default:
        return false;
    }
}

// "&name;" or "&#123;": read as a character reference unless escaped.
bool looksLikeEntity(QStringView text)
{
    for (qsizetype i = 1; i < text.size() && i < 40; ++i) {
        if (text[i] == u';')
            return i > 1;
        if (!text[i].isLetterOrNumber() && text[i] != u'#')
            return false;
    }
    return false;
}

// `addresses`: web addresses and domain names are escaped, which the
// clean-up would make links of (not in a link's label, which it leaves).
QString escapeText(QStringView text, bool lineStart, bool inTable, bool addresses = true)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            out += inTable ? QStringLiteral(" ") : QStringLiteral("\n");
            continue;
        }
        // "++" would read as underline.
        const bool doubledPlus = c == u'+' && ((i + 1 < text.size() && text[i + 1] == u'+') || (i > 0 && text[i - 1] == u'+'));
        if (isMarkupCharacter(c, inTable) || doubledPlus || (c == u'{' && i + 1 < text.size() && text[i + 1] == u'{')
            || (c == u'&' && looksLikeEntity(text.sliced(i))) || (addresses && canvas_passes::linkedByAddress(text, i)))
            out += u'\\';
        out += c;
    }
    if (lineStart && !out.isEmpty()) {
        const QChar first = out[0];
        if (first == u'#' || first == u'+' || first == u'-' || first == u'=' || first == u'>' || first == u':')
            out.prepend(u'\\');
        else if (first.isDigit()) {
            qsizetype i = 0;
            while (i < out.size() && out[i].isDigit())
                ++i;
            if (i < out.size() && (out[i] == u'.' || out[i] == u')'))
                out.insert(i, u'\\');
        }
    }
    return out;
}

bool qualifiesFont(const QString &value)
{
    const QString v = value.toLower();
    return !v.isEmpty() && !v.startsWith(u"0x33") && !v.startsWith(u"0x00");
}

bool qualifiesBackground(const QString &value)
{
    return !value.isEmpty() && !value.toLower().startsWith(u"0x00");
}

// Bars stay as they are in a table cell too: the reader ends no cell inside
// code, and a backslash there would be code.
// The fence is the shortest run of backticks the code holds no run of
// exactly as long (a span closes at the first run as long as its opening
// one): the markdown reader takes no fence longer than 32.
QString codeSpan(QString text)
{
    text.replace(u'\n', u' ');
    QList<bool> held;
    qsizetype run = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == u'`') {
            ++run;
            continue;
        }
        if (run > 0) {
            if (held.size() <= run)
                held.resize(run + 1);
            held[run] = true;
        }
        run = 0;
    }
    qsizetype length = 1;
    while (length < held.size() && held[length])
        ++length;
    const QString fence(length, u'`');
    const bool pad = text.startsWith(u'`') || text.endsWith(u'`')
        || (text.startsWith(u' ') && text.endsWith(u' ') && !text.trimmed().isEmpty());
    const QString space = pad ? QStringLiteral(" ") : QString();
    return fence + space + text + space + fence;
}

// Stars and underscores in an address are escaped too: the reader takes
// them for emphasis markers pairing with those after the link otherwise.
QString linkTarget(const QString &href)
{
    bool angle = href.isEmpty();
    for (const QChar c : href)
        angle = angle || c.isSpace() || c == u'(' || c == u')' || c == u'<' || c == u'>';
    QString out = href;
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'*', QStringLiteral("\\*")).replace(u'_', QStringLiteral("\\_"));
    if (!angle)
        return out;
    out.replace(u'<', QStringLiteral("\\<")).replace(u'>', QStringLiteral("\\>"));
    out.replace(u'\n', u' ');
    return u'<' + out + u'>';
}

class Writer {
public:
    explicit Writer(const MarkdownWriting &writing) : m_writing(writing) {}

    // The top-level blocks, each written on its own.
    QStringList pieces(const QList<Node> &nodes)
    {
        QStringList out;
        out.reserve(nodes.size());
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            m_elements = m_writing.formattingElements.contains(i);
            m_before = i > 0 ? &nodes[i - 1] : nullptr;
            m_after = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
            m_out.clear();
            m_nested.clear();
            block(nodes[i], i + 1 < nodes.size());
            out.append(indented());
        }
        m_elements = false;
        return out;
    }

    QString inlineText(const Delta &delta, bool inTable)
    {
        const QList<TextRun> &runs = delta.runs();
        QString out = spans(runs, 0, runs.size(), 0, inTable);
        escapeLineStart(&out);
        escapeSourcesHeading(&out);
        return out;
    }

private:
    void blocks(const QList<Node> &nodes, bool more)
    {
        for (qsizetype i = 0; i < nodes.size(); ++i) {
            m_before = i > 0 ? &nodes[i - 1] : nullptr;
            m_after = i + 1 < nodes.size() ? &nodes[i + 1] : nullptr;
            block(nodes[i], i + 1 < nodes.size() || more);
        }
    }

    // The nested blocks, each of their lines indented by one tab more (see
    // indented()).
    void children(const Node &node, bool more)
    {
        const qsizetype start = m_out.size();
        const qsizetype inside = m_nested.size();
        blocks(node.children, more);
        // A divider's empty line above it keeps a text line above from
        // reading as a heading; under a block without text it would end
        // that block instead (an empty list item ends at an empty line).
        if (m_out.size() > start && node.delta.isEmpty() && m_out[start] == u'\n') {
            m_out.remove(start, 1);
            for (qsizetype i = inside; i < m_nested.size(); ++i) {
                --m_nested[i].first;
                --m_nested[i].second;
            }
        }
        if (m_out.size() > start)
            m_nested.append({start, m_out.size()});
    }

    // The text written, a tab put at the start of each line of nested
    // blocks for every level they are nested in, in one pass however deep
    // they nest. Empty lines are indented too (an empty paragraph among the
    // nested blocks stays one of them), but for the one after the last line
    // break of the nested blocks; where the nested blocks start within a
    // line, their first line's tab goes there.
    QString indented() const
    {
        if (m_nested.isEmpty())
            return m_out;
        QList<qsizetype> starts, ends;
        starts.reserve(m_nested.size());
        ends.reserve(m_nested.size());
        for (const auto &[from, to] : m_nested) {
            starts.append(from);
            ends.append(to);
        }
        std::sort(starts.begin(), starts.end());
        std::sort(ends.begin(), ends.end());
        const QStringView text(m_out);
        QString out;
        out.reserve(text.size() + text.size() / 2);
        qsizetype copied = 0, opened = 0, closed = 0;
        auto tabs = [&](qsizetype at, qsizetype count) {
            out += text.sliced(copied, at - copied);
            for (qsizetype n = 0; n < count; ++n)
                out += u'\t';
            copied = at;
        };
        for (qsizetype line = 0; line < text.size();) {
            while (opened < starts.size() && starts[opened] <= line)
                ++opened;
            while (closed < ends.size() && ends[closed] <= line)
                ++closed;
            tabs(line, opened - closed);
            const qsizetype lf = text.indexOf(u'\n', line);
            const qsizetype next = lf < 0 ? text.size() : lf + 1;
            while (opened < starts.size() && starts[opened] < next) {
                const qsizetype at = starts[opened];
                qsizetype count = 0;
                for (; opened < starts.size() && starts[opened] == at; ++opened)
                    ++count;
                tabs(at, count);
            }
            line = next;
        }
        out += text.sliced(copied);
        return out;
    }

    static bool isItem(const Node &node)
    {
        return node.type == block::bulletedList || node.type == block::numberedList || node.type == block::todoList;
    }

    // A paragraph without text where an empty line would not read as one:
    // after another (empty lines in a row count as one), after a quote,
    // table or divider and before a table or divider (the empty lines
    // around those belong to them). Right after an item, whose text a line
    // of its own would go on, or a heading, whose empty line reading adds,
    // only before a table or divider, after a block separator.
    static bool emptyLineLost(const Node *before, const Node *after)
    {
        auto emptyParagraph = [](const Node *node) {
            return node->type == block::paragraph && node->children.isEmpty()
                && markup::isBlank(node->delta.plainText());
        };
        if (before && isItem(*before))
            return after && (after->type == block::table || after->type == block::divider || isItem(*after));
        if (before && before->type == block::heading)
            return after && (after->type == block::table || after->type == block::divider);
        return (before
                && (emptyParagraph(before) || before->type == block::quote || before->type == block::table
                    || before->type == block::divider))
            || (after && (after->type == block::table || after->type == block::divider));
    }

    void block(const Node &node, bool more)
    {
        const Node *before = m_before;
        const QString text = inlineText(node.delta, false);
        // A text line or a picture right after an item would go on the
        // item's text, and reading puts an empty line after a heading line,
        // which reads as an empty paragraph before the next block: the
        // block separator ends the item or heading first. (Before a table
        // or divider the empty line after a heading is theirs.)
        const bool emptyParagraph = node.type == block::paragraph && node.children.isEmpty() && markup::isBlank(text);
        const bool emptyWritten = emptyParagraph && emptyLineLost(before, m_after);
        // An item after an empty paragraph written as a line of U+200B
        // right after an item would go on that line (or, empty, be text).
        const bool afterZeroWidthLine = m_zeroWidthLine;
        m_zeroWidthLine = false;
        const bool separated = before
            && ((isItem(*before) && ((node.type == block::paragraph && (!emptyParagraph || emptyWritten))
                                     || node.type == block::image))
                || (before->type == block::heading && (!emptyParagraph || emptyWritten)
                    && node.type != block::table && node.type != block::divider)
                || (afterZeroWidthLine && isItem(node)));
        if (!separated) {
            blockAfterSeparator(node, more, text);
            return;
        }
        m_zeroWidthLine = emptyWritten && isItem(*before);
        m_out += canvas_passes::kBlockSeparator;
        m_out += u'\n';
        blockAfterSeparator(node, more, text);
    }

    void blockAfterSeparator(const Node &node, bool more, const QString &text)
    {
        const Node *before = m_before, *after = m_after;
        const QString lf = more ? QStringLiteral("\n") : QString();
        if (node.type == block::heading) {
            const int level = std::clamp(node.attributes.value(QStringLiteral("level"), 1).toInt(), 1, 6);
            // "#" at the end of a heading line (blanks after it aside)
            // closes it and is no text.
            QString line = text;
            qsizetype end = line.size();
            while (end > 0 && line[end - 1].isSpace())
                --end;
            if (end > 0 && line[end - 1] == u'#' && !endsWithEscape(QStringView(line).first(end)))
                line.insert(end - 1, u'\\');
            m_out += QString(level, u'#') + u' ' + line + lf;
            children(node, more);
            return;
        }
        // The last block of the text ends without a line break, so that
        // reading it back gives no further empty paragraph.
        const QString end = more || !node.children.isEmpty() ? QStringLiteral("\n") : QString();
        if (node.type == block::bulletedList) {
            m_out += QStringLiteral("* ") + text + end;
            children(node, more);
            return;
        }
        if (node.type == block::numberedList) {
            const QVariant number = node.attributes.value(QStringLiteral("number"));
            const qlonglong n = number.isValid() ? std::clamp<qlonglong>(number.toLongLong(), 0, 999999999) : 1;
            m_out += QString::number(n) + QStringLiteral(". ") + text + end;
            children(node, more);
            return;
        }
        if (node.type == block::todoList) {
            const bool checked = node.attributes.value(QStringLiteral("checked")).toBool();
            // The text of an empty to-do would be its first nested line's
            // (the box makes its line a paragraph, which that line goes on):
            // U+200B reads as no text and keeps that line a block of its own.
            const bool empty = markup::isBlank(text) && !node.children.isEmpty();
            m_out += (checked ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] "))
                + (empty ? QString(QChar(0x200B)) : text) + end;
            children(node, more);
            return;
        }
        // A line that holds only U+200B reads as a block without text: an
        // empty quote, or an empty paragraph where an empty line would not
        // stand for one.
        if (node.type == block::quote) {
            m_out += QStringLiteral("> ") + (markup::isBlank(text) ? QString(QChar(0x200B)) : text)
                + (end.isEmpty() ? QString() : QStringLiteral("\n\n"));
            children(node, more);
            return;
        }
        if (node.type == block::code) {
            const QString code = node.delta.plainText();
            qsizetype longest = 0, run = 0;
            for (const QChar c : code) {
                run = c == u'`' ? run + 1 : 0;
                longest = std::max(longest, run);
            }
            const QString fence(std::max<qsizetype>(3, longest + 1), u'`');
            QString language = node.attributes.value(QStringLiteral("language")).toString();
            language = language.section(u' ', 0, 0, QString::SectionSkipEmpty).remove(u'`');
            language.replace(u'\n', QString());
            // The reader takes backslash escapes out of the language.
            language.replace(u'\\', QStringLiteral("\\\\"));
            m_out += fence + language + u'\n' + code + u'\n' + fence + lf;
            return;
        }
        if (node.type == block::table) {
            // An empty line after the table keeps the next line out of its
            // rows (it reads as no paragraph).
            m_out += (m_writing.tableComments ? tableComment(node) + u'\n' : QString()) + table(node)
                + (more ? QStringLiteral("\n\n") : QString());
            return;
        }
        if (node.type == block::divider) {
            m_out += QStringLiteral("\n---\n");
            return;
        }
        if (node.type == block::image) {
            m_out += QStringLiteral("![](") + linkTarget(node.attributes.value(QStringLiteral("url")).toString())
                + u')' + lf;
            return;
        }
        if (node.type == block::tableCell)
            return;
        // A paragraph of blanks reads back as an empty one: written so, it
        // also counts among the empty lines in a row that read as one.
        if (markup::isBlank(text)) {
            m_out += (node.children.isEmpty() && emptyLineLost(before, after) ? QString(QChar(0x200B)) : QString())
                + end;
            children(node, more);
            return;
        }
        // Blanks at the start of a paragraph's line read as none, and after
        // an empty line they would put it into the item above.
        qsizetype lead = 0;
        while (lead < text.size() && (text[lead] == u' ' || text[lead] == u'\t'))
            ++lead;
        m_out += text.sliced(lead) + end;
        children(node, more);
    }

    QString table(const Node &node)
    {
        int rows = node.attributes.value(QStringLiteral("rowsLen")).toInt();
        int cols = node.attributes.value(QStringLiteral("colsLen")).toInt();
        for (const Node &cell : node.children) {
            rows = std::max(rows, cell.attributes.value(QStringLiteral("rowPosition")).toInt() + 1);
            cols = std::max(cols, cell.attributes.value(QStringLiteral("colPosition")).toInt() + 1);
        }
        rows = std::clamp(rows, 1, 10000);
        cols = std::clamp(cols, 1, 1000);
        QList<QStringList> grid(rows, QStringList(cols));
        for (const Node &cell : node.children) {
            const int r = cell.attributes.value(QStringLiteral("rowPosition")).toInt();
            const int c = cell.attributes.value(QStringLiteral("colPosition")).toInt();
            if (r < 0 || c < 0 || r >= rows || c >= cols)
                continue;
            QStringList parts;
            for (const Node &child : cell.children)
                parts.append(inlineText(child.delta, true));
            grid[r][c] = parts.join(QStringLiteral("<br>"));
        }
        QStringList lines;
        for (int r = 0; r < rows; ++r) {
            QString line;
            for (const QString &cell : std::as_const(grid[r]))
                line += u'|' + (cell.isEmpty() ? QStringLiteral(" ") : cell);
            lines.append(line + u'|');
            if (r == 0)
                lines.append(QStringLiteral("|-").repeated(cols) + u'|');
        }
        if (rows == 1)
            return lines.join(u'\n');
        return lines.join(u'\n');
    }

    // Formatting shared by neighbouring runs is written once around them,
    // outermost first: link, strike-through, underline, bold, italic.
    static QVariant levelValue(const TextRun &run, int level) { return styleLevelValue(run.attributes, level); }

    // Where `content` starts and ends once the blanks at its ends are left
    // out: [lead, trail).
    static std::pair<qsizetype, qsizetype> innerBounds(const QString &content)
    {
        qsizetype lead = 0;
        while (lead < content.size() && content[lead].isSpace())
            ++lead;
        qsizetype trail = content.size();
        while (trail > lead && content[trail - 1].isSpace())
            --trail;
        return {lead, trail};
    }

    // Markers hug the text: blanks at the ends stay outside.
    static QString wrap(const QString &content, const QString &open, const QString &close)
    {
        const auto [lead, trail] = innerBounds(content);
        if (lead == content.size())
            return content;
        return content.first(lead) + open + content.sliced(lead, trail - lead) + close + content.sliced(trail);
    }

    // A character next to which "_" neither opens nor closes.
    static bool wordy(QChar c)
    {
        const bool asciiPunctuation = c.unicode() > 0x20 && c.unicode() < 0x7F && !c.isLetterOrNumber();
        return !c.isSpace() && !asciiPunctuation;
    }

    // Blank and punctuation as the reader tells whether a run of stars
    // opens or closes.
    static bool blank(QChar c) { return c.isSpace(); }
    static bool punctuation(QChar c)
    {
        return c.unicode() < 128 ? c.unicode() > 0x20 && c.unicode() < 0x7F && !c.isLetterOrNumber() : c.isPunct();
    }

    // Stars between these characters can close emphasis and open more.
    static bool lettersAround(QChar before, QChar after) { return before.isLetterOrNumber() && after.isLetterOrNumber(); }

    // The last character of written text escaped by a backslash.
    static bool endsWithEscape(QStringView text)
    {
        qsizetype slashes = 0;
        while (slashes + 1 < text.size() && text[text.size() - 2 - slashes] == u'\\')
            ++slashes;
        return slashes % 2 == 1;
    }

    // An "*" at the end of written text that is a marker, not an escaped one.
    static bool endsWithStar(QStringView text)
    {
        if (!text.endsWith(u'*'))
            return false;
        qsizetype slashes = 0;
        while (slashes + 1 < text.size() && text[text.size() - 2 - slashes] == u'\\')
            ++slashes;
        return slashes % 2 == 0;
    }

    // The "*" in written text that are markers, not escaped ones.
    static qsizetype markerStars(QStringView text)
    {
        qsizetype stars = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\\')
                ++i;
            else if (text[i] == u'*')
                ++stars;
        }
        return stars;
    }

    // Bold and bold italic at one level: each group with "**" / "***", or
    // with "__" / "___" where its stars would run into other stars (italic
    // markers inside it at both ends, or a neighbour's italic marker against
    // it), which the reader pairs otherwise, or stand against an underline
    // tag ("**<u>", "</u>**": the clean-up moves such stars into the
    // underline), and underscores can open and close there (no letter or
    // digit outside them).
    QString emphasis(const QList<TextRun> &runs, qsizetype from, qsizetype to, bool inTable, bool tagBefore = false,
                     bool tagAfter = false)
    {
        struct Group {
            QString content;
            bool bold = false, italic = false;
            qsizetype from = 0, to = 0;
        };
        QList<Group> groups;
        for (qsizetype i = from; i < to;) {
            const bool bold = levelValue(runs[i], 3).isValid();
            qsizetype j = i + 1;
            while (j < to && levelValue(runs[j], 3).isValid() == bold)
                ++j;
            Group group;
            group.bold = bold;
            if (bold) {
                group.italic = true;
                for (qsizetype k = i; k < j; ++k)
                    group.italic = group.italic && levelValue(runs[k], 4).isValid();
            }
            group.content = spans(runs, i, j, bold && group.italic ? 5 : 4, inTable);
            group.from = i;
            group.to = j;
            groups.append(group);
            i = j;
        }
        // Whether the text of bold group g allows underscores, with this
        // written before it (null: nothing) and the content of the next
        // group after it: no letter or digit outside them, none of their
        // own against them.
        auto underscoresFit = [&](qsizetype g, QChar written, const QString &next) {
            const QString &content = groups[g].content;
            const auto [lead, trail] = innerBounds(content);
            const QStringView text = QStringView(content).sliced(lead, trail - lead);
            const bool first = g == 0, last = g + 1 == groups.size();
            const QChar before = lead > 0 ? content[lead - 1]
                : written.isNull()        ? QChar(first && tagBefore ? u'>' : u' ')
                                          : written;
            const QChar after = trail < content.size() ? content[trail]
                : next.isEmpty()                       ? QChar(last && tagAfter ? u'<' : u' ')
                                                       : next.front();
            return !text.isEmpty() && !wordy(before) && !wordy(after) && before != u'_' && after != u'_'
                && !text.startsWith(u'_') && !text.endsWith(u'_');
        };
        // Italic written with "_" against bold whose stars would run into
        // other stars keeps that bold from taking underscores
        // ("_a_***b****c*d"): that italic takes stars instead
        // ("*a*___b___*c*d"). Where those stars meet another bold group,
        // that one takes underscores in turn, and so on along the line; only
        // between two letters or digits may they meet its stars ("*c***c**":
        // such a run closes and opens). Where some bold cannot take
        // underscores, nothing changes.
        auto starred = [&](qsizetype n) {
            const Group &italic = groups[n];
            m_starItalic = true;
            QString content = spans(runs, italic.from, italic.to, 4, inTable);
            m_starItalic = false;
            return content;
        };
        QList<QString> planned; // sized when a bold group first needs it
        auto current = [&](qsizetype n) -> const QString & {
            return n < planned.size() && !planned[n].isNull() ? planned[n] : groups[n].content;
        };
        auto hugs = [&](qsizetype b, int side) {
            const QString &content = groups[b].content;
            return !content.isEmpty() && !(side < 0 ? content.front() : content.back()).isSpace();
        };
        // Italic group n written with "_" against the bold on side -d of it.
        auto underscoreAgainst = [&](qsizetype n, int d) {
            const QString &content = current(n);
            return d < 0 ? content.endsWith(u'_') && !endsWithEscape(content) : content.startsWith(u'_');
        };
        // The group on side d of bold b as it stands beside b taking
        // underscores.
        auto beside = [&](qsizetype b, int d) {
            const qsizetype n = b + d;
            if (n < 0 || n >= groups.size())
                return QString();
            return hugs(b, d) && underscoreAgainst(n, d) ? starred(n) : current(n);
        };
        auto fits = [&](qsizetype b) {
            const QString before = beside(b, -1);
            return underscoresFit(b, before.isEmpty() ? QChar() : before.back(), beside(b, 1));
        };
        // From bold b taking underscores towards side d: the stars planned
        // for the italic beside it, and for that beside the next bold they
        // meet; false where that bold cannot take underscores.
        auto walk = [&](qsizetype b, int d) {
            for (;;) {
                const qsizetype n = b + d;
                if (n < 0 || n >= groups.size() || !hugs(b, d) || !underscoreAgainst(n, d))
                    return true;
                planned[n] = starred(n);
                const QString &stars = planned[n];
                const qsizetype next = n + d;
                if (next < 0 || next >= groups.size() || !hugs(next, -d))
                    return true;
                const QString &bold = groups[next].content;
                const bool meets = d < 0 ? stars.startsWith(u'*') : endsWithStar(stars);
                if (!meets || stars.size() < 2)
                    return true;
                if (d < 0 ? lettersAround(bold.back(), stars[1]) : lettersAround(stars[stars.size() - 2], bold.front()))
                    return true;
                if (!fits(next))
                    return false;
                b = next;
            }
        };
        for (qsizetype g = 0; g < groups.size(); ++g) {
            if (!groups[g].bold)
                continue;
            const bool starsAround = (hugs(g, -1) && g > 0 && endsWithStar(groups[g - 1].content))
                || (hugs(g, 1) && g + 1 < groups.size() && groups[g + 1].content.startsWith(u'*'));
            if (!starsAround || !fits(g))
                continue;
            planned.resize(groups.size());
            const bool planOk = walk(g, -1) && walk(g, 1);
            for (qsizetype n = 0; n < planned.size(); ++n) {
                if (planOk && !planned[n].isNull())
                    groups[n].content = planned[n];
                planned[n] = QString();
            }
        }
        QString out;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const Group &group = groups[g];
            if (!group.bold) {
                out += group.content;
                continue;
            }
            const QString &content = group.content;
            const auto [lead, trail] = innerBounds(content);
            const QStringView text = QStringView(content).sliced(lead, trail - lead);
            const QString next = g + 1 < groups.size() ? groups[g + 1].content : QString();
            // Italic at one end and more italic inside ("***a*a*a**") pair
            // up otherwise on reading too.
            const bool starAtAnEnd = text.startsWith(u'*') || endsWithStar(text);
            const bool starsInside = !group.italic
                && ((text.startsWith(u'*') && endsWithStar(text)) || (starAtAnEnd && markerStars(text) > 2));
            const bool first = g == 0, last = g + 1 == groups.size();
            const bool starBefore = lead == 0 && (endsWithStar(out) || (first && tagBefore));
            const bool starAfter = trail == content.size() && (next.startsWith(u'*') || (last && tagAfter));
            const bool underscores =
                (starsInside || starBefore || starAfter) && underscoresFit(g, out.isEmpty() ? QChar() : out.back(), next);
            // Against an underline tag where underscores cannot serve (a
            // letter or digit outside), stars could be moved into the
            // underline by the clean-up ("**a**<u>b</u>**c**" gives
            // "**a<u>**b**</u>c**"): there the group is written as a strong
            // element, which the clean-up turns into stars only after it has
            // placed underline markers. A closing tag inside the content, or
            // a backslash before the element, would not let it be read so.
            const bool againstTag = (first && tagBefore && lead == 0) || (last && tagAfter && trail == content.size());
            if (againstTag && !underscores && !content.contains(QLatin1StringView("</strong>"))
                && !out.endsWith(u'\\')) {
                const QString italic = group.italic ? QStringLiteral("*") : QString();
                out += wrap(content, QStringLiteral("<strong>") + italic, italic + QStringLiteral("</strong>"));
                continue;
            }
            // Bold italic right after italic written with stars, where
            // underscores cannot serve: the italic goes on through it
            // ("1*a)**b***c" for italic "a)" and bold italic "b"), as its
            // stars and the italic's would run together otherwise
            // ("1*a)****b***c"). Only where those runs open and close.
            if (group.italic && !underscores && lead == 0 && g > 0 && endsWithStar(groups[g - 1].content)
                && !text.isEmpty() && out.size() >= 2 && !(trail == content.size() && next.startsWith(u'*'))) {
                const QChar after = trail < content.size() ? content[trail]
                    : next.isEmpty()                       ? QChar(last && tagAfter ? u'<' : u' ')
                                                           : next.front();
                const QChar before = out[out.size() - 2];
                // Between two letters or two punctuation marks the run of
                // stars closes and opens ("a*b****c***d").
                const bool runServes = !blank(before) && !blank(text.front())
                    && punctuation(before) == punctuation(text.front());
                const bool opens = !blank(text.front()) && (!punctuation(text.front()) || blank(before) || punctuation(before));
                const bool closes = !blank(text.back()) && (!punctuation(text.back()) || blank(after) || punctuation(after));
                if (!runServes && opens && closes) {
                    out.chop(1);
                    out += wrap(content, QStringLiteral("**"), QStringLiteral("***"));
                    continue;
                }
            }
            const QString marker = QString(group.italic ? 3 : 2, underscores ? u'_' : u'*');
            out += wrap(content, marker, marker);
        }
        return out;
    }

    QString spans(const QList<TextRun> &runs, qsizetype from, qsizetype to, int level, bool inTable)
    {
        if (level == 3 && !m_elements)
            return emphasis(runs, from, to, inTable);
        if (level == 5) {
            QString out;
            for (qsizetype i = from; i < to; ++i)
                out += runText(runs[i], inTable);
            return out;
        }
        QString out;
        for (qsizetype i = from; i < to;) {
            const QVariant value = levelValue(runs[i], level);
            qsizetype j = i + 1;
            while (j < to && levelValue(runs[j], level) == value)
                ++j;
            if (!value.isValid()) {
                // Underlined neighbours at this level write their tags
                // against this stretch.
                out += level == 2 && !m_elements ? emphasis(runs, i, j, inTable, i > from, j < to)
                                                 : spans(runs, i, j, level + 1, inTable);
            } else if (level == 0) {
                m_inLink = true;
                const QString label = spans(runs, i, j, 1, inTable);
                m_inLink = false;
                const QString link =
                    wrap(label, QStringLiteral("["), QStringLiteral("](") + linkTarget(value.toString()) + u')');
                // "!" against a link would make it a picture.
                if (link.startsWith(u'[') && out.endsWith(u'!') && !endsWithEscape(out))
                    out.insert(out.size() - 1, u'\\');
                out += link;
            } else if (level == 1) {
                out += m_elements ? wrap(spans(runs, i, j, 2, inTable), QStringLiteral("<del>"), QStringLiteral("</del>"))
                                  : wrap(spans(runs, i, j, 2, inTable), QStringLiteral("~~"), QStringLiteral("~~"));
            } else if (level == 2) {
                out += wrap(spans(runs, i, j, 3, inTable), QStringLiteral("<u>"), QStringLiteral("</u>"));
            } else if (m_elements) {
                out += level == 3 ? wrap(spans(runs, i, j, 4, inTable), QStringLiteral("<b>"), QStringLiteral("</b>"))
                                  : wrap(spans(runs, i, j, 5, inTable), QStringLiteral("<i>"), QStringLiteral("</i>"));
            } else {
                // "_" next to a letter is no emphasis ("a_b_"): there "*" is.
                const QString content = spans(runs, i, j, 5, inTable);
                const bool joinedBefore = i > from && !runs[i - 1].text.isEmpty() && wordy(runs[i - 1].text.back())
                    && !content.isEmpty() && !content.front().isSpace();
                const bool joinedAfter = j < to && !runs[j].text.isEmpty() && wordy(runs[j].text.front())
                    && !content.isEmpty() && !content.back().isSpace();
                const QString marker = joinedBefore || joinedAfter || m_starItalic ? QStringLiteral("*") : QStringLiteral("_");
                out += wrap(content, marker, marker);
            }
            i = j;
        }
        return out;
    }

    QString runText(const TextRun &run, bool inTable)
    {
        const QVariantMap &a = run.attributes;
        QString inner = a.value(kCode).toBool() ? wrapCode(run.text, inTable) : escapeText(run.text, false, inTable, !m_inLink);
        if (m_writing.colourSpans && !markup::isBlank(run.text)) {
            const QString bg = a.value(kBgColor).toString();
            if (qualifiesBackground(bg))
                inner = wrap(inner, QStringLiteral("{{bgcolor:") + bg + QStringLiteral("}}"), QStringLiteral("{{/bgcolor}}"));
            const QString font = a.value(kFontColor).toString();
            if (qualifiesFont(font))
                inner = wrap(inner, QStringLiteral("{{color:") + editorColorToHex(font) + QStringLiteral("}}"),
                             QStringLiteral("{{/color}}"));
        }
        return inner;
    }

    // Code keeps its blanks inside its backticks, apart from those at the
    // ends, which stay outside like other formatting.
    static QString wrapCode(const QString &text, bool inTable)
    {
        qsizetype lead = 0;
        while (lead < text.size() && text[lead].isSpace())
            ++lead;
        if (lead == text.size())
            return escapeText(text, false, inTable);
        qsizetype trail = text.size();
        while (trail > lead && text[trail - 1].isSpace())
            --trail;
        return escapeText(text.first(lead), false, inTable) + codeSpan(text.sliced(lead, trail - lead))
            + escapeText(text.sliced(trail), false, inTable);
    }

    // What would open a block at the start of the line is escaped.
    static void escapeLineStart(QString *line)
    {
        qsizetype i = 0;
        while (i < line->size() && ((*line)[i] == u' ' || (*line)[i] == u'\t'))
            ++i;
        if (i >= line->size())
            return;
        const QChar first = (*line)[i];
        if (first == u'#' || first == u'+' || first == u'-' || first == u'=' || first == u'>' || first == u':') {
            line->insert(i, u'\\');
            return;
        }
        qsizetype d = i;
        while (d < line->size() && (*line)[d].isDigit() && (*line)[d].unicode() < 128)
            ++d;
        if (d > i && d < line->size() && ((*line)[d] == u'.' || (*line)[d] == u')'))
            line->insert(d, u'\\');
    }

    // A line "Sources:" (or "Source:", with up to two stars around the word
    // and the colon) would make a sources list of every line after it on
    // reading: the colon is escaped, so the person's lines stay theirs.
    static void escapeSourcesHeading(QString *text)
    {
        for (qsizetype start = 0; start < text->size();) {
            const qsizetype colon = canvas_passes::sourcesHeadingAt(*text, start).colon;
            if (colon >= 0)
                text->insert(colon, u'\\');
            const qsizetype end = text->indexOf(u'\n', start);
            if (end < 0)
                break;
            start = end + 1;
        }
    }

    MarkdownWriting m_writing;
    // Writing a link's label.
    bool m_inLink = false;
    // The block written last was an empty paragraph, written as a line of
    // U+200B after a list item.
    bool m_zeroWidthLine = false;
    // The top-level block being written, without the tabs of its nested
    // blocks, and the stretches of nested blocks in it ([from, to)).
    QString m_out;
    QList<std::pair<qsizetype, qsizetype>> m_nested;
    // The neighbours of the block being written, among its siblings.
    const Node *m_before = nullptr;
    const Node *m_after = nullptr;
    // Italic written with stars whatever its neighbours (see emphasis()).
    bool m_starItalic = false;
    // Bold, italic and strike-through written as elements (see
    // MarkdownWriting::formattingElements).
    bool m_elements = false;
};

} // namespace

QList<Node> markdownToBlocks(const QString &markdown, const QList<ColourMark> &marks)
{
    return Reader(marks).read(markdown);
}

QString blocksToMarkdown(const QList<Node> &blocks, const MarkdownWriting &writing)
{
    return blocksToMarkdownPieces(blocks, writing).join(QString());
}

QStringList blocksToMarkdownPieces(const QList<Node> &blocks, const MarkdownWriting &writing)
{
    return Writer(writing).pieces(blocks);
}

QString editorColorToHex(const QString &value)
{
    QString rest = value;
    if (rest.toLower().startsWith(u"0x")) {
        rest = rest.sliced(2);
        if (rest.size() == 8)
            rest = rest.sliced(2);
    }
    return u'#' + rest.toUpper();
}

} // namespace kestrum::canvas
