#include "services/file_preview/xlsx/shared_formula.h"

namespace kestrum::xlsx {

namespace {

constexpr int kLastRow = 1'048'576;
constexpr int kLastColumn = 16'384;

// What a name, a number or a reference is made of. A reference never
// stands inside such a run ("TaxA1" is a name, "1E5" a number).
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isSurrogate() || c == u'_' || c == u'.' || c == u'$' || c == u'\\' || c == u'?';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// One end of an A1-style reference: a cell ("$B$2"), a whole column ("B",
// only in a range) or a whole row ("2", only in a range). Columns and rows
// count from 1; 0 is absent.
struct Piece {
    enum class Kind { None, Cell, Column, Row } kind = Kind::None;
    int column = 0;
    int row = 0;
    bool fixedColumn = false;
    bool fixedRow = false;
};

Piece pieceOf(QStringView word)
{
    Piece piece;
    qsizetype i = 0;
    const bool dollarBeforeLetters = i < word.size() && word[i] == u'$';
    if (dollarBeforeLetters)
        ++i;
    qsizetype letters = 0;
    int column = 0;
    while (i < word.size() && isAsciiLetter(word[i]) && letters < 4) {
        column = column * 26 + (word[i].toUpper().unicode() - u'A' + 1);
        ++letters;
        ++i;
    }
    if (letters > 3)
        return {};
    const bool dollarBeforeDigits = i < word.size() && word[i] == u'$';
    if (dollarBeforeDigits)
        ++i;
    const qsizetype digitsStart = i;
    qint64 row = 0;
    while (i < word.size() && isDigit(word[i]) && i - digitsStart < 8) {
        row = row * 10 + (word[i].unicode() - u'0');
        ++i;
    }
    const qsizetype digits = i - digitsStart;
    if (i != word.size() || (digits > 0 && word[digitsStart] == u'0'))
        return {};
    if (letters > 0 && digits > 0) {
        if (column > kLastColumn || row > kLastRow)
            return {};
        piece.kind = Piece::Kind::Cell;
        piece.fixedColumn = dollarBeforeLetters;
        piece.fixedRow = dollarBeforeDigits;
    } else if (letters > 0 && !dollarBeforeDigits) {
        if (column > kLastColumn)
            return {};
        piece.kind = Piece::Kind::Column;
        piece.fixedColumn = dollarBeforeLetters;
    } else if (letters == 0 && digits > 0 && !(dollarBeforeLetters && dollarBeforeDigits)) {
        if (row > kLastRow)
            return {};
        piece.kind = Piece::Kind::Row;
        piece.fixedRow = dollarBeforeLetters || dollarBeforeDigits;
    } else {
        return {};
    }
    piece.column = column;
    piece.row = int(row);
    return piece;
}

// The piece moved, as text; empty when it leaves the sheet.
QString moved(Piece piece, int rows, int columns)
{
    QString out;
    if (piece.kind != Piece::Kind::Row) {
        const qint64 column = piece.fixedColumn ? piece.column : qint64(piece.column) + columns;
        if (column < 1 || column > kLastColumn)
            return {};
        if (piece.fixedColumn)
            out += u'$';
        QString letters;
        for (qint64 n = column; n > 0; n = (n - 1) / 26)
            letters.prepend(QChar(u'A' + int((n - 1) % 26)));
        out += letters;
    }
    if (piece.kind != Piece::Kind::Column) {
        const qint64 row = piece.fixedRow ? piece.row : qint64(piece.row) + rows;
        if (row < 1 || row > kLastRow)
            return {};
        if (piece.fixedRow)
            out += u'$';
        out += QString::number(row);
    }
    return out;
}

// The end of a quoted run that starts at `at` (its opening quote); a
// doubled quote inside stands for one. Runs to the end when unclosed.
qsizetype quotedEnd(QStringView text, qsizetype at, QChar quote)
{
    qsizetype i = at + 1;
    while (i < text.size()) {
        if (text[i] == quote) {
            if (i + 1 < text.size() && text[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

// The end of a bracketed run (structured references nest: "T[[#This
// Row],[Col]]"; an apostrophe there escapes the next character).
qsizetype bracketEnd(QStringView text, qsizetype at)
{
    int depth = 0;
    qsizetype i = at;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\'') {
            i += 2;
            continue;
        }
        ++i;
        if (c == u'[') {
            ++depth;
        } else if (c == u']' && --depth == 0) {
            return i;
        }
    }
    return text.size();
}

qsizetype wordEnd(QStringView text, qsizetype at)
{
    qsizetype i = at;
    while (i < text.size() && isWordCharacter(text[i]))
        ++i;
    return i;
}

// A word followed by one of these is a sheet name, a function or a table.
bool namesSomething(QStringView text, qsizetype after)
{
    return after < text.size() && (text[after] == u'!' || text[after] == u'(' || text[after] == u'[');
}

} // namespace

QString shiftFormula(QStringView formula, int rows, int columns)
{
    QString out;
    out.reserve(formula.size() + 8);
    const QLatin1StringView gone("#REF!");
    qsizetype i = 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = quotedEnd(formula, i, c);
            out += formula.sliced(i, end - i);
            i = end;
            continue;
        }
        if (c == u'[') {
            const qsizetype end = bracketEnd(formula, i);
            out += formula.sliced(i, end - i);
            i = end;
            continue;
        }
        if (!isWordCharacter(c)) {
            out += c;
            ++i;
            continue;
        }
        const qsizetype end = wordEnd(formula, i);
        const QStringView word = formula.sliced(i, end - i);
        // A range: both ends of the same kind, moved together.
        if (end + 1 < formula.size() && formula[end] == u':' && isWordCharacter(formula[end + 1])) {
            const qsizetype secondEnd = wordEnd(formula, end + 1);
            const Piece first = pieceOf(word);
            const Piece second = pieceOf(formula.sliced(end + 1, secondEnd - end - 1));
            if (first.kind != Piece::Kind::None && first.kind == second.kind && !namesSomething(formula, secondEnd)) {
                const QString from = moved(first, rows, columns);
                const QString to = moved(second, rows, columns);
                if (from.isEmpty() || to.isEmpty())
                    out += gone;
                else
                    out += from + u':' + to;
                i = secondEnd;
                continue;
            }
        }
        const Piece piece = pieceOf(word);
        if (piece.kind == Piece::Kind::Cell && !namesSomething(formula, end)) {
            const QString to = moved(piece, rows, columns);
            if (to.isEmpty())
                out += gone;
            else
                out += to;
        } else {
            out += word;
        }
        i = end;
    }
    return out;
}

QString SharedFormulas::formulaOf(const RawCell &cell, int row, int column)
{
    if (!cell.formulaShared)
        return cell.formula;
    const QString index = cell.formulaIndex.trimmed();
    if (!cell.formula.trimmed().isEmpty()) {
        m_anchors.insert(index, {row, column, cell.formula});
        return cell.formula;
    }
    const auto anchor = m_anchors.constFind(index);
    if (anchor == m_anchors.constEnd())
        return cell.formula;
    return shiftFormula(anchor->text, row - anchor->row, column - anchor->column);
}

} // namespace kestrum::xlsx
