#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Data that cannot be read as what it should be. The message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON or YAML document as a tree. Maps keep their order. The `As...` operations throw `DataError` on a mismatch.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, List, Map };
    struct Member;

    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value List();
    static Value Map();
    /// An unquoted YAML scalar: typed by its look, yet still readable as the text that was written.
    static Value Scalar(std::string text);

    static Value ParseJson(std::string_view json);
    /// `source` names the file in errors.
    static Value ParseYaml(const std::string& yaml, std::string_view source);
    static Value LoadYaml(const std::filesystem::path& file);
    std::string Json() const;

    Kind GetKind() const { return mKind; }
    bool IsNull() const { return mKind == Kind::Null; }
    bool IsNumber() const { return mKind == Kind::Integer || mKind == Kind::Real; }
    bool IsText() const { return mKind == Kind::Text; }
    bool IsList() const { return mKind == Kind::List; }
    bool IsMap() const { return mKind == Kind::Map; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    /// Any scalar, as it was written.
    std::string AsText() const;
    /// The items of a list or members of a map; none for null.
    const std::vector<Value>& Items() const;
    const std::vector<Member>& Members() const;
    /// The member of that name, or null when there is none or this is no map.
    const Value* Find(std::string_view name) const;

    void Append(Value item);
    /// Replaces the member of that name or adds it at the end.
    Value& Set(std::string name, Value value);

    /// The line in the source file, or 0.
    int Line() const { return mLine; }
    void SetLine(int line) { mLine = line; }

private:
    [[noreturn]] void Expected(std::string_view what) const;

    Kind mKind = Kind::Null;
    int mLine = 0;
    union {
        std::int64_t mInteger = 0;
        double mReal;
    };
    std::string mText;
    std::vector<Value> mItems;
    std::vector<Member> mMembers;
};

struct Value::Member {
    std::string name;
    Value value;
};

} // namespace engine
