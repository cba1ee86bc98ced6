// SPDX-License-Identifier: MIT
#include "platform/gdi/charstringwork.h"

#include "platform/gdi/freetypeface.h"
#include "platform/gdi/sfntdirectory.h"

#include <algorithm>

namespace kv {

namespace {

// Counts the steps a CFF glyph program takes by interpreting it without drawing anything, so that
// a glyph whose program runs too long or cannot be followed is reported as -1. Opening a font
// reads the table's indexes and dictionaries once and notes where the glyph programs, the global
// subroutines and each font dictionary's local subroutines lie. A query then fetches the glyph's
// program, finds the font dictionary it belongs to and hands both to a fresh run, which follows
// subroutine calls back through the shared reader. Counts and subroutine texts are kept, so a
// repeated glyph or call costs no second read.
constexpr quint32 kCff = 0x43464620u; // "CFF "
// Subroutines deep: the format allows ten.
constexpr int kDeepestCall = 10;
// The largest program read: the format allows 65,535 bytes.
constexpr quint32 kLongestProgram = 65535;
// Operands on the stack: the format allows 48.
constexpr int kDeepestStack = 48;

// A call operand is stored minus this bias, so that short operands reach the first subroutines.
// With 1,239 subroutines or fewer, operand -107 means subroutine 0, and it fits the single byte
// 32, as 32 - 139 = -107.
int biasOf(quint32 count)
{
    return count < 1240 ? 107 : count < 33900 ? 1131 : 32768;
}

// Reads a big-endian number of up to four bytes. There is no range check here, so callers must
// have made sure that at + size lies within the array.
quint32 be(const QByteArray &b, qsizetype at, int size)
{
    quint32 v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | quint8(b.at(at + i));
    return v;
}

// The operands and operators of a dictionary, as far as they are needed:
// integer operands, operators 0..21 and 12 x as 1200 + x.
struct DictEntry
{
    int op = 0;
    std::vector<double> operands;
};

// Operands gather until an operator byte closes the entry. Damaged or cut-off data does not raise
// an error: reading stops, the unfinished entry is dropped and the entries before it are returned.
std::vector<DictEntry> parseDict(const QByteArray &d)
{
    std::vector<DictEntry> out;
    std::vector<double> operands;
    qsizetype i = 0;
    const qsizetype n = d.size();
    while (i < n) {
        const int b0 = quint8(d[i]);
        if (b0 <= 21) {
            int op = b0;
            ++i;
            if (b0 == 12) {
                if (i >= n)
                    break;
                op = 1200 + quint8(d[i++]);
            }
            out.push_back({op, operands});
            operands.clear();
        } else if (b0 == 28) {
            if (i + 3 > n)
                break;
            operands.push_back(double(qint16(be(d, i + 1, 2))));
            i += 3;
        } else if (b0 == 29) {
            if (i + 5 > n)
                break;
            operands.push_back(double(qint32(be(d, i + 1, 4))));
            i += 5;
        } else if (b0 == 30) { // a real: nibbles up to 0xf; not needed as a value
            ++i;
            while (i < n && (quint8(d[i]) & 0x0F) != 0x0F && (quint8(d[i]) >> 4) != 0x0F)
                ++i;
            ++i;
            // The zero keeps the operand count right, so that entries with several operands still
            // have the others in their places.
            operands.push_back(0);
        } else if (b0 >= 32 && b0 <= 246) {
            operands.push_back(b0 - 139);
            ++i;
        } else if (b0 >= 247 && b0 <= 254) {
            if (i + 2 > n)
                break;
            const int b1 = quint8(d[i + 1]);
            // Two bytes extend the one-byte range of -107 to 107 on both sides: 247 0 gives 108,
            // 250 255 gives 3 * 256 + 255 + 108 = 1131, and 251 0 gives -108.
            operands.push_back(b0 <= 250 ? (b0 - 247) * 256 + b1 + 108 : -(b0 - 251) * 256 - b1 - 108);
            i += 2;
        } else {
            ++i; // reserved
        }
        if (operands.size() > 64)
            break;
    }
    return out;
}

// The first match wins when an operator occurs twice. Asking for a minimum of operands lets
// callers use back() without a check of their own. The pointer leads into dict and is good only as
// long as that vector lives unchanged.
const DictEntry *findEntry(const std::vector<DictEntry> &dict, int op, size_t operands)
{
    for (const DictEntry &e : dict) {
        if (e.op == op && e.operands.size() >= operands)
            return &e;
    }
    return nullptr;
}

} // namespace

// One glyph program run for its count of operations.
class TCharStringRun final
{
public:
    explicit TCharStringRun(TCharStringWork &work, TCharStringWork::Subrs *local)
        : m_work(work), m_local(local)
    {
    }

    // The operations, or -1.
    qint64 run(const QByteArray &program)
    {
        // execute returns false both for a normal endchar and for a failure; m_ended tells them
        // apart. A program that simply runs out returns true and counts as complete.
        if (!execute(program, 0) && !m_ended)
            return -1;
        return m_failed ? -1 : m_operations;
    }

private:
    struct Value
    {
        double v = 0;
        // The mark travels with the value through stack moves and is lost in arithmetic. A
        // subroutine call needs it, because values computed here are only approximations or
        // placeholders.
        bool literal = false; // an integer written in the program itself
    };

    bool count(qint64 n = 1)
    {
        // One total covers the main program and its subroutines, so short subroutines that call
        // each other many times still run into the limit. Reaching the limit exactly passes; one
        // more fails.
        m_operations += n;
        if (m_operations > TCharStringWork::kMostOperations) {
            m_failed = true;
            return false;
        }
        return true;
    }
    bool push(double v, bool literal)
    {
        // FreeType stops a program whose stack overflows; so does the count.
        if (int(m_stack.size()) >= kDeepestStack) {
            m_ended = true;
            return false;
        }
        m_stack.push_back({v, literal});
        return true;
    }
    Value pop()
    {
        // An empty stack yields a zero without the literal mark: arithmetic carries on with it,
        // but a call that finds no operand fails the run.
        if (m_stack.empty())
            return {};
        const Value v = m_stack.back();
        m_stack.pop_back();
        return v;
    }
    void stems()
    {
        // Each stem takes two operands. The division drops an odd one, which is the glyph width
        // that may precede the first stems: five operands make two stems.
        m_stems += int(m_stack.size()) / 2;
        m_stack.clear();
    }

    // False when the glyph ends (endchar, an error) or the count is over.
    bool execute(const QByteArray &p, int depth)
    {
        qsizetype i = 0;
        const qsizetype n = p.size();
        while (i < n) {
            // Operands count as well as operators, so two numbers followed by a move are three
            // operations.
            if (!count())
                return false;
            const int b0 = quint8(p[i]);
            if (b0 >= 32 || b0 == 28) {
                double v = 0;
                bool literal = true;
                if (b0 == 28) {
                    // A number cut off by the end of the program ends the glyph normally: what was
                    // counted so far stands.
                    if (i + 3 > n)
                        return end();
                    v = qint16(be(p, i + 1, 2));
                    i += 3;
                } else if (b0 <= 246) {
                    v = b0 - 139;
                    i += 1;
                } else if (b0 <= 254) {
                    if (i + 2 > n)
                        return end();
                    const int b1 = quint8(p[i + 1]);
                    v = b0 <= 250 ? (b0 - 247) * 256 + b1 + 108 : -(b0 - 251) * 256 - b1 - 108;
                    i += 2;
                } else {
                    if (i + 5 > n)
                        return end();
                    // A 16.16 fixed-point number: the bytes 00 01 80 00 read as 98304, and 98304 /
                    // 65536 = 1.5.
                    v = double(qint32(be(p, i + 1, 4))) / 65536.0;
                    literal = false; // a fraction: no call number
                    i += 5;
                }
                if (!push(v, literal))
                    return false;
                continue;
            }
            ++i;
            switch (b0) {
            case 1:  // hstem
            case 3:  // vstem
            case 18: // hstemhm
            case 23: // vstemhm
                stems();
                break;
            case 19: // hintmask
            case 20: // cntrmask
            {
                stems(); // operands before the first mask are vertical stems
                // The mask holds one bit per stem, rounded up to whole bytes: nine stems take two.
                // A wrong stem count would shift everything after it, since mask bytes would then
                // be read as operators or the other way round.
                const qsizetype bytes = (m_stems + 7) / 8;
                if (!count(bytes))
                    return false;
                // The mask is data within the program and must be skipped, or its bytes would run
                // as instructions.
                i += bytes;
                break;
            }
            case 10: // callsubr
            case 29: // callgsubr
            {
                // The number leaves the stack before the subroutine starts, which then works on
                // the caller's remaining operands. The main program has depth 0, so ten nested
                // calls pass and the eleventh fails.
                const Value number = pop();
                if (!number.literal || depth >= kDeepestCall) {
                    m_failed = true; // a call this count cannot follow
                    return false;
                }
                TCharStringWork::Subrs *subrs = b0 == 10 ? m_local : &m_work.m_global;
                // A copy (shared): reading further subroutines may move the kept ones.
                const QByteArray program =
                    subrs ? m_work.subr(*subrs, int(number.v) + subrs->bias) : QByteArray();
                // Null means that the subroutine does not exist or could not be read. One of zero
                // length is empty but not null, and calling it does nothing.
                if (program.isNull()) {
                    m_failed = true;
                    return false;
                }
                // An endchar inside a subroutine ends the whole glyph, so false is passed up
                // through all the callers.
                if (!execute(program, depth + 1))
                    return false;
                break;
            }
            case 11: // return
                return true;
            case 14: // endchar
                return end();
            case 12: {
                if (i >= n)
                    return end();
                if (!escape(quint8(p[i++])))
                    return false;
                break;
            }
            default: // drawing operators take their operands
                if (!draw())
                    return false;
                break;
            }
        }
        return true; // a program without return or endchar ends there
    }

    // A drawing operator draws at most a point for each of its operands:
    // FreeType grows a glyph's outline a point at a time, so an outline of
    // tens of thousands of points takes long before it can be refused.
    bool draw()
    {
        // This is an upper bound, not the exact number: a curve with six operands adds three
        // points but counts as six. The sum runs over the whole glyph, subroutines included.
        m_points += qint64(m_stack.size());
        m_stack.clear();
        if (m_points > kMostOutlinePoints) {
            m_failed = true;
            return false;
        }
        return true;
    }

    // Handles the second byte of a two-byte operator. What matters is that the stack keeps its
    // right depth and that the literal marks stay correct, since both decide which calls can be
    // followed.
    bool escape(int op)
    {
        switch (op) {
        case 3:  // and
        case 4:  // or
        case 10: // add
        case 11: // sub
        case 12: // div
        case 15: // eq
        case 24: // mul
        {
            const Value b = pop();
            const Value a = pop();
            double v = 0;
            switch (op) {
            case 3:
                v = (a.v != 0 && b.v != 0) ? 1 : 0;
                break;
            case 4:
                v = (a.v != 0 || b.v != 0) ? 1 : 0;
                break;
            case 10:
                v = a.v + b.v;
                break;
            case 11:
                v = a.v - b.v;
                break;
            case 12:
                v = b.v != 0 ? a.v / b.v : 0;
                break;
            case 15:
                v = a.v == b.v ? 1 : 0;
                break;
            default:
                v = a.v * b.v;
                break;
            }
            return push(v, false);
        }
        case 5:  // not
        case 9:  // abs
        case 14: // neg
        case 26: // sqrt
        case 23: // random (pushes one)
        {
            // The operand goes back unchanged, or as zero for random, which takes none. The result
            // has no literal mark and so cannot select a subroutine.
            const Value a = op == 23 ? Value{} : pop();
            return push(a.v, false);
        }
        case 18: // drop
            pop();
            return true;
        case 27: { // dup
            const Value a = pop();
            return push(a.v, a.literal) && push(a.v, a.literal);
        }
        case 28: { // exch
            const Value b = pop();
            const Value a = pop();
            return push(b.v, b.literal) && push(a.v, a.literal);
        }
        case 20: { // put
            const Value index = pop();
            const Value value = pop();
            const int at = int(index.v);
            // Slots outside 0 to 31 are ignored here and read as zero by get. The slots belong to
            // the run, so subroutines of one glyph share them and the next glyph starts with
            // zeros.
            if (at >= 0 && at < 32)
                m_transient[at] = {value.v, index.literal && value.literal};
            return true;
        }
        case 21: { // get
            const Value index = pop();
            const int at = int(index.v);
            const Value v = at >= 0 && at < 32 ? m_transient[at] : Value{};
            return push(v.v, index.literal && v.literal);
        }
        case 22: { // ifelse
            const Value v2 = pop();
            const Value v1 = pop();
            const Value s2 = pop();
            const Value s1 = pop();
            const Value &chosen = v1.v <= v2.v ? s1 : s2;
            // The comparison decides which value survives, so a computed v1 or v2 takes the
            // literal mark from the result even when both candidates have it.
            return push(chosen.v, chosen.literal && v1.literal && v2.literal);
        }
        case 29: { // index
            const Value at = pop();
            // 0 or a negative index copies the top of the stack and 1 the value below it; an index
            // past the bottom copies the lowest value.
            const int k = std::max(0, int(at.v));
            if (m_stack.empty())
                return true;
            const Value v =
                k < int(m_stack.size()) ? m_stack[m_stack.size() - 1 - size_t(k)] : m_stack.back();
            return push(v.v, v.literal && at.literal);
        }
        case 30: { // roll
            const Value j = pop();
            const Value nv = pop();
            const int count = int(nv.v);
            if (count > 0 && count <= int(m_stack.size())) {
                const auto first = m_stack.end() - count;
                // The remainder keeps its sign in C++, hence the correction below. For a b c with
                // count 3, a shift of 1 gives c a b; a shift of -1 becomes 2 and gives b c a.
                int shift = int(j.v) % count;
                if (shift < 0)
                    shift += count;
                std::rotate(first, m_stack.end() - shift, m_stack.end());
                if (!j.literal || !nv.literal) {
                    for (auto it = first; it != m_stack.end(); ++it)
                        it->literal = false;
                }
            }
            return true;
        }
        default: // flex and the rest take their operands
            return draw();
        }
    }

    bool end()
    {
        m_ended = true;
        return false;
    }

    TCharStringWork &m_work;
    TCharStringWork::Subrs *m_local;
    std::vector<Value> m_stack;
    Value m_transient[32];
    int m_stems = 0;
    qint64 m_operations = 0;
    qint64 m_points = 0;
    bool m_failed = false;
    bool m_ended = false;
};

// Returns null when the font has no such table, its header or a needed index cannot be read, or
// its programs are not Type 2. Offsets found in the dictionaries count from the start of the
// table, so m_base is added at each read.
std::unique_ptr<TCharStringWork> TCharStringWork::open(TSfntView &view)
{
    qint64 offset = 0;
    qint64 length = 0;
    if (!view.table(kCff, offset, length) || length < 4)
        return nullptr;
    std::unique_ptr<TCharStringWork> work(new TCharStringWork(view));
    work->m_base = offset;
    work->m_length = length;
    const QByteArray header = view.readExactly(offset, 4);
    if (header.size() != 4 || quint8(header[0]) != 1)
        return nullptr;
    // The header gives its own size in its third byte. The four indexes follow it without gaps or
    // a directory, so each must be read, even the unused names and strings, to learn where the
    // next begins.
    qint64 at = quint8(header[2]);
    Index names, topDicts, strings;
    if (!work->readIndex(at, names, &at) || !work->readIndex(at, topDicts, &at) ||
        !work->readIndex(at, strings, &at) || !work->readIndex(at, work->m_global.index, &at) ||
        topDicts.count() == 0)
        return nullptr;
    work->m_global.bias = biasOf(work->m_global.index.count());
    const std::vector<DictEntry> top = parseDict(work->element(topDicts, 0));
    // A missing entry stands for type 2, the format's default, and is accepted.
    if (const DictEntry *type = findEntry(top, 1206, 1); type && type->operands.back() != 2)
        return nullptr; // Type 1 programs
    const DictEntry *charStrings = findEntry(top, 17, 1);
    if (!charStrings || !work->readIndex(qint64(charStrings->operands.back()), work->m_charStrings))
        return nullptr;
    const DictEntry *fdArray = findEntry(top, 1236, 1);
    const DictEntry *fdSelect = findEntry(top, 1237, 1);
    if (fdArray && fdSelect) {
        Index dicts;
        // The glyph-to-dictionary table names a dictionary by a single byte, so more than 256
        // could not be addressed.
        if (!work->readIndex(qint64(fdArray->operands.back()), dicts) || dicts.count() > 256)
            return nullptr;
        // Sized once before filling, since runs later hold pointers to the elements. A dictionary
        // without local subroutines keeps an empty entry, and that is no reason to refuse the
        // font: only glyphs that call a local subroutine then fail.
        work->m_local.resize(dicts.count());
        for (quint32 i = 0; i < dicts.count(); ++i) {
            const std::vector<DictEntry> fd = parseDict(work->element(dicts, i));
            if (const DictEntry *priv = findEntry(fd, 18, 2))
                work->readPrivate(qint64(priv->operands[priv->operands.size() - 2]),
                                  qint64(priv->operands.back()), work->m_local[i]);
        }
        work->m_fdSelect = qint64(fdSelect->operands.back());
        const QByteArray format = view.readExactly(offset + work->m_fdSelect, 1);
        if (format.size() != 1)
            return nullptr;
        work->m_fdSelectFormat = quint8(format[0]);
    } else {
        work->m_local.resize(1);
        if (const DictEntry *priv = findEntry(top, 18, 2))
            work->readPrivate(qint64(priv->operands[priv->operands.size() - 2]),
                              qint64(priv->operands.back()), work->m_local[0]);
    }
    return work;
}

// Reads the count, the offset size and count + 1 offsets, but not the data. On failure index stays
// reset and end is untouched. The order of the offsets is not checked here but in element, for the
// one entry asked for.
bool TCharStringWork::readIndex(qint64 at, Index &index, qint64 *end)
{
    index = Index();
    if (at < 0 || at + 2 > m_length)
        return false;
    const QByteArray head = m_view.readExactly(m_base + at, 2);
    if (head.size() != 2)
        return false;
    const quint32 count = be(head, 0, 2);
    if (count == 0) {
        // An empty index consists of the count alone, with no offset size and no offsets.
        if (end)
            *end = at + 2;
        return true;
    }
    const QByteArray sizeByte = m_view.readExactly(m_base + at + 2, 1);
    if (sizeByte.size() != 1)
        return false;
    const int offSize = quint8(sizeByte[0]);
    if (offSize < 1 || offSize > 4)
        return false;
    const qint64 bytes = qint64(count + 1) * offSize;
    if (at + 3 + bytes > m_length)
        return false;
    const QByteArray offsets = m_view.readExactly(m_base + at + 3, bytes);
    if (offsets.size() != bytes)
        return false;
    index.offsets.resize(count + 1);
    for (quint32 i = 0; i <= count; ++i)
        index.offsets[i] = be(offsets, qsizetype(i) * offSize, offSize);
    // For two entries with one-byte offsets at position 100, the offsets take 103 to 105 and the
    // data starts at 106. dataStart is then 105, and offset 1 leads to 106.
    index.dataStart = at + 3 + bytes - 1; // offsets count from 1
    if (end)
        *end = index.dataStart + index.offsets[count];
    return true;
}

bool TCharStringWork::readPrivate(qint64 size, qint64 offset, Subrs &subrs)
{
    if (size <= 0 || size > 65536 || offset < 0 || offset + size > m_length)
        return false;
    const std::vector<DictEntry> priv = parseDict(m_view.readExactly(m_base + offset, size));
    const DictEntry *local = findEntry(priv, 19, 1);
    // Unlike the other offsets, this one counts from the start of the private dictionary, not from
    // the start of the table.
    if (!local || !readIndex(offset + qint64(local->operands.back()), subrs.index))
        return false;
    subrs.bias = biasOf(subrs.index.count());
    return true;
}

QByteArray TCharStringWork::element(const Index &index, quint32 i)
{
    if (i >= index.count())
        return {};
    const quint32 from = index.offsets[i];
    const quint32 to = index.offsets[i + 1];
    // The order check has to come first, because to - from is unsigned and would wrap round to a
    // huge length.
    if (to < from || to - from > kLongestProgram || index.dataStart + to > m_length)
        return {};
    // Callers take a null array as a failure, so an entry of zero length is returned as an empty
    // array that is not null.
    if (to == from)
        return QByteArray("", 0);
    return m_view.readExactly(m_base + index.dataStart + from, to - from);
}

// Expects the number with the bias already added. Only successful reads are kept; a failed one is
// tried again at the next call.
QByteArray TCharStringWork::subr(Subrs &subrs, int number)
{
    if (number < 0 || quint32(number) >= subrs.index.count())
        return {};
    auto it = subrs.read.constFind(number);
    if (it != subrs.read.constEnd())
        return it.value();
    const QByteArray program = element(subrs.index, quint32(number));
    if (!program.isNull())
        subrs.read.insert(number, program);
    return program;
}

// Returns the index into m_local, or -1 when the table cannot be read, has another format or does
// not cover the glyph. A negative format marks a font with a single private dictionary, entry 0.
int TCharStringWork::fontDictOf(quint32 glyph)
{
    if (m_fdSelectFormat < 0)
        return 0;
    const qint64 at = m_base + m_fdSelect;
    if (m_fdSelectFormat == 0) {
        const QByteArray fd = m_view.readExactly(at + 1 + glyph, 1);
        return fd.size() == 1 ? quint8(fd[0]) : -1;
    }
    if (m_fdSelectFormat != 3)
        return -1;
    if (!m_fdRangesRead) {
        // Set before reading, so that a failed read is not repeated for each glyph; the table then
        // stays empty and the answer is -1.
        m_fdRangesRead = true;
        const QByteArray head = m_view.readExactly(at + 1, 2);
        if (head.size() == 2)
            m_fdRanges = m_view.readExactly(at + 3, qint64(be(head, 0, 2)) * 3 + 2);
    }
    const QByteArray &table = m_fdRanges;
    if (table.size() < 2)
        return -1;
    const quint32 ranges = quint32(table.size() - 2) / 3;
    for (quint32 r = 0; r < ranges; ++r) {
        const quint32 first = be(table, qsizetype(r) * 3, 2);
        // Each range is a first glyph of two bytes and a dictionary byte, and it ends where the
        // next one starts. With ranges starting at 0 and 10 and a closing value of 30, glyph 12
        // falls in the second. The two closing bytes serve as the end of the last range.
        const quint32 next = be(table, qsizetype(r + 1) * 3, 2);
        if (glyph >= first && glyph < next)
            return quint8(table[qsizetype(r) * 3 + 2]);
    }
    return -1;
}

qint64 TCharStringWork::operations(quint32 glyph)
{
    const auto kept = m_counted.constFind(glyph);
    if (kept != m_counted.constEnd())
        return kept.value();
    // A glyph number beyond the font's programs has nothing to run and counts as 0, not as a
    // failure.
    qint64 result = 0;
    if (glyph < m_charStrings.count()) {
        const QByteArray program = element(m_charStrings, glyph);
        const int fd = fontDictOf(glyph);
        if (program.isNull() || fd < 0 || size_t(fd) >= m_local.size()) {
            result = -1;
        } else {
            TCharStringRun run(*this, &m_local[size_t(fd)]);
            result = run.run(program);
        }
    }
    // Failures are kept too, so an expensive glyph is run up to the limit only once.
    m_counted.insert(glyph, result);
    return result;
}

bool TCharStringWork::affordable(quint32 glyph)
{
    return operations(glyph) >= 0;
}

} // namespace kv
