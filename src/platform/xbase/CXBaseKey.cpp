#include "platform/xbase/CXBaseKey.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/xbase/XBaseTypes.h"

namespace brn {

namespace {

// Digits of a number rounded half away from zero at `decimals` places, worked on the shortest
// decimal text of the double, so that 2.5 gives 3 and 1.005 gives 1.01 as dBASE's BCD would.
std::string RoundedText(double value, int decimals)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, res.ptr);
    const auto dot = text.find('.');
    std::string ip = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    bool up = false;
    if (static_cast<int>(fp.size()) > decimals) {
        up = fp[decimals] >= '5';
        fp.resize(decimals);
    }
    fp.append(decimals - fp.size(), '0');
    std::string digits = ip + fp;
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    std::string out;
    if (value < 0 && !zero) out += '-';
    const std::size_t intLen = digits.size() - decimals;
    out.append(digits, 0, intLen);
    if (decimals > 0) {
        out += '.';
        out.append(digits, intLen, std::string::npos);
    }
    return out;
}

}  // namespace

std::string XBaseNumber(double value, int decimals)
{
    if (!std::isfinite(value)) return "*";
    return RoundedText(value, std::clamp(decimals, 0, 15));
}

std::string XBaseStr(double value, int width, int decimals)
{
    width = std::clamp(width, 1, 255);
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value)) return std::string(width, '*');
    // Decimals give way before the integer part does.
    for (int d = decimals; d >= 0; --d) {
        std::string text = RoundedText(value, d);
        if (static_cast<int>(text.size()) <= width) return std::string(width - text.size(), ' ') + text;
    }
    return std::string(width, '*');
}

std::string XBaseUpper(std::string_view bytes)
{
    std::string out(bytes);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z') c = static_cast<char>(b - 0x20);
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) c = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E) c = static_cast<char>(b - 0x10);  // š œ ž
        else if (b == 0xFF) c = static_cast<char>(0x9F);                                // ÿ
    }
    return out;
}

// ---- unbound expressions ----

struct CXBaseKey::Expr {
    enum Op { FieldOp, StrOp, UpperOp, LeftOp, TrimOp, ConcatOp } op;
    std::string name;
    int a = 0;  // STR width, LEFT count
    int b = 0;  // STR decimals
    std::shared_ptr<const Expr> left, right;
};

CXBaseKey CXBaseKey::Field(std::string name)
{
    auto e = std::make_shared<Expr>();
    e->op = Expr::FieldOp;
    e->name = std::move(name);
    return CXBaseKey(e);
}

CXBaseKey CXBaseKey::Str(std::string name, int width, int decimals)
{
    auto e = std::make_shared<Expr>();
    e->op = Expr::StrOp;
    e->name = std::move(name);
    e->a = width;
    e->b = decimals;
    return CXBaseKey(e);
}

CXBaseKey CXBaseKey::Upper(CXBaseKey inner)
{
    auto e = std::make_shared<Expr>();
    e->op = Expr::UpperOp;
    e->left = inner.m_expr;
    return CXBaseKey(e);
}

CXBaseKey CXBaseKey::Left(CXBaseKey inner, int count)
{
    auto e = std::make_shared<Expr>();
    e->op = Expr::LeftOp;
    e->left = inner.m_expr;
    e->a = std::max(count, 0);
    return CXBaseKey(e);
}

CXBaseKey CXBaseKey::Trim(CXBaseKey inner)
{
    auto e = std::make_shared<Expr>();
    e->op = Expr::TrimOp;
    e->left = inner.m_expr;
    return CXBaseKey(e);
}

CXBaseKey operator+(CXBaseKey a, CXBaseKey b)
{
    auto e = std::make_shared<CXBaseKey::Expr>();
    e->op = CXBaseKey::Expr::ConcatOp;
    e->left = a.m_expr;
    e->right = b.m_expr;
    return CXBaseKey(e);
}

// ---- bound expressions ----

struct CXBaseKey::Bound::Node {
    Expr::Op op;
    int offset = 0, length = 0;  // of the field in the record (after the flag byte)
    int a = 0, b = 0;
    int textLength = 0;          // static length of the text this node yields
    std::shared_ptr<const Node> left, right;

    std::string_view FieldBytes(std::string_view rec) const
    {
        const std::size_t start = 1 + static_cast<std::size_t>(offset);
        if (start >= rec.size()) return {};
        return rec.substr(start, static_cast<std::size_t>(length));
    }

    void Append(std::string_view rec, std::string& out) const
    {
        switch (op) {
        case Expr::FieldOp: {
            std::string_view f = FieldBytes(rec);
            out.append(f);
            out.append(static_cast<std::size_t>(length) - f.size(), ' ');
            break;
        }
        case Expr::StrOp:
            out += XBaseStr(Atof(FieldBytes(rec)), a, b);
            break;
        case Expr::UpperOp: {
            std::string inner;
            left->Append(rec, inner);
            out += XBaseUpper(inner);
            break;
        }
        case Expr::LeftOp: {
            std::string inner;
            left->Append(rec, inner);
            inner.resize(static_cast<std::size_t>(a), ' ');
            out += inner;
            break;
        }
        case Expr::TrimOp: {
            std::string inner;
            left->Append(rec, inner);
            while (!inner.empty() && inner.back() == ' ') inner.pop_back();
            out += inner;
            break;
        }
        case Expr::ConcatOp:
            left->Append(rec, out);
            right->Append(rec, out);
            break;
        }
    }
};

namespace {

const XBaseFieldInfo* FindField(const std::vector<XBaseFieldInfo>& fields, const std::string& name, int* index)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i].name;
        if (f.size() == name.size()
            && std::equal(f.begin(), f.end(), name.begin(), [](char x, char y) {
                   return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
               })) {
            *index = static_cast<int>(i);
            return &fields[i];
        }
    }
    return nullptr;
}

bool IsNumericType(char t) { return t == 'N' || t == 'F'; }

// Binds a text-yielding expression; null when it cannot yield text.
std::shared_ptr<const CXBaseKey::Bound::Node> BindText(const CXBaseKey::Expr& e,
                                                       const std::vector<XBaseFieldInfo>& fields,
                                                       std::vector<int>& used)
{
    using Node = CXBaseKey::Bound::Node;
    using Expr = CXBaseKey::Expr;
    auto n = std::make_shared<Node>();
    n->op = e.op;
    n->a = e.a;
    n->b = e.b;
    switch (e.op) {
    case Expr::FieldOp:
    case Expr::StrOp: {
        int index = -1;
        const XBaseFieldInfo* f = FindField(fields, e.name, &index);
        if (!f || XBaseIsMemoType(f->type)) return nullptr;
        if ((e.op == Expr::StrOp) != IsNumericType(f->type)) return nullptr;
        n->offset = f->offset;
        n->length = f->length;
        n->textLength = e.op == Expr::StrOp ? std::clamp(e.a, 1, 255) : f->length;
        used.push_back(index);
        return n;
    }
    case Expr::UpperOp:
    case Expr::TrimOp:
    case Expr::LeftOp: {
        if (!e.left) return nullptr;
        n->left = BindText(*e.left, fields, used);
        if (!n->left) return nullptr;
        n->textLength = e.op == Expr::LeftOp ? e.a : n->left->textLength;
        return n;
    }
    case Expr::ConcatOp: {
        if (!e.left || !e.right) return nullptr;
        n->left = BindText(*e.left, fields, used);
        n->right = BindText(*e.right, fields, used);
        if (!n->left || !n->right) return nullptr;
        n->textLength = n->left->textLength + n->right->textLength;
        return n;
    }
    }
    return nullptr;
}

}  // namespace

CXBaseKey::Bound CXBaseKey::Bind(const std::vector<XBaseFieldInfo>& fields) const
{
    Bound bound;
    if (!m_expr) return bound;
    if (m_expr->op == Expr::FieldOp) {
        int index = -1;
        const XBaseFieldInfo* f = FindField(fields, m_expr->name, &index);
        if (f && IsNumericType(f->type)) {
            auto n = std::make_shared<Bound::Node>();
            n->op = Expr::FieldOp;
            n->offset = f->offset;
            n->length = f->length;
            bound.m_node = n;
            bound.m_kind = Kind::Number;
            bound.m_fields = {index};
            return bound;
        }
    }
    std::vector<int> used;
    auto node = BindText(*m_expr, fields, used);
    if (!node) return bound;
    bound.m_node = node;
    bound.m_kind = Kind::Text;
    bound.m_length = node->textLength;
    bound.m_fields = std::move(used);
    return bound;
}

std::string CXBaseKey::Bound::Text(std::string_view record) const
{
    std::string out;
    if (!m_node || m_kind != Kind::Text) return out;
    out.reserve(static_cast<std::size_t>(m_length));
    m_node->Append(record, out);
    out.resize(static_cast<std::size_t>(m_length), ' ');
    return out;
}

double CXBaseKey::Bound::Number(std::string_view record) const
{
    if (!m_node || m_kind != Kind::Number) return 0.0;
    return Atof(m_node->FieldBytes(record));
}

}  // namespace brn
