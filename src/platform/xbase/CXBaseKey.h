#pragma once
// Index keys and sort orders of xBase tables, written as C++ instead of dBASE expression strings.
// Each function gives the same key text as the dBASE function of the same name, so seek keys
// that callers format the dBASE way ("%5d", "%-50s%10d") find their records:
//   STR(SYSNR,5)+STR(QFORM,2)          ->  Str("SYSNR", 5) + Str("QFORM", 2)
//   TRIM(HERSTELLER)+STR(TYP,2,0)      ->  Trim(Field("HERSTELLER")) + Str("TYP", 2, 0)
//   UPPER(LEFT(ORT,1))                 ->  Upper(Left(Field("ORT"), 1))
// Keys work on the bytes of the record (Windows-1252), as the file's own index would.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brn {

struct XBaseFieldInfo;

// STR(value, width, decimals): right-aligned in width characters, rounded half away from zero
// on the decimal digits of the value; '*' repeated width times when the number does not fit.
std::string XBaseStr(double value, int width = 10, int decimals = 0);
// The same number without padding and with all its decimals ("-1.50"); how numeric fields are written.
std::string XBaseNumber(double value, int decimals);

// UPPER() of Windows-1252 bytes: ASCII and the accented letters.
std::string XBaseUpper(std::string_view bytes);

class CXBaseKey {
public:
    enum class Kind { Text, Number };

    // A field alone: its text for C, L and D fields; a numeric key for N and F fields.
    static CXBaseKey Field(std::string name);
    // STR(field, width, decimals) of a numeric field; dBASE's default width is 10.
    static CXBaseKey Str(std::string name, int width = 10, int decimals = 0);
    static CXBaseKey Upper(CXBaseKey inner);
    static CXBaseKey Left(CXBaseKey inner, int count);
    // TRIM(): trailing blanks removed; the key is padded again to the full length at the end.
    static CXBaseKey Trim(CXBaseKey inner);
    friend CXBaseKey operator+(CXBaseKey a, CXBaseKey b);

    // The key bound to one table's fields. An empty result (IsValid false) means the key names a
    // field the table lacks or mixes a number into a text.
    class Bound {
    public:
        bool IsValid() const { return m_node != nullptr; }
        Kind GetKind() const { return m_kind; }
        int Length() const { return m_length; }
        // Key of a record (the record's bytes, deletion flag first): text padded to Length().
        std::string Text(std::string_view record) const;
        double Number(std::string_view record) const;
        // Field indexes the key reads.
        const std::vector<int>& Fields() const { return m_fields; }
        struct Node;
    private:
        friend class CXBaseKey;
        std::shared_ptr<const Node> m_node;
        Kind m_kind = Kind::Text;
        int m_length = 0;
        std::vector<int> m_fields;
    };

    Bound Bind(const std::vector<XBaseFieldInfo>& fields) const;
    bool IsEmpty() const { return m_expr == nullptr; }

    struct Expr;
    CXBaseKey() = default;
private:
    explicit CXBaseKey(std::shared_ptr<const Expr> e) : m_expr(std::move(e)) {}
    std::shared_ptr<const Expr> m_expr;
};

}  // namespace brn
