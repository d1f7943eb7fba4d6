#pragma once
// A small XML document layer over libxml2: build a tree of elements, attributes and text, and save
// it to a string or a file. Texts are UTF-8.
#include <string>

struct _xmlDoc;
struct _xmlNode;

namespace tvl {

class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(_xmlNode* node) : node_(node) {}
    bool IsNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }

    XmlElement AddChild(const std::string& name);
    void SetAttribute(const std::string& name, const std::string& value);
    std::string Attribute(const std::string& name) const;
    bool HasAttribute(const std::string& name) const;
    void SetText(const std::string& text);
    std::string Text() const;
    std::string Name() const;
    _xmlNode* Node() const { return node_; }

private:
    _xmlNode* node_ = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The root element, created under that name on first call.
    XmlElement Root(const std::string& name);
    XmlElement Root() const;
    std::string SaveToString(bool indent = true) const;
    bool SaveToFile(const std::string& path, bool indent = true) const;
    // False on a document that does not parse; the document is then empty.
    bool LoadFromString(const std::string& text);

private:
    _xmlDoc* doc_;
};

// Two documents are equal when their elements have the same names, attributes and texts in the
// same order (whitespace between elements ignored).
bool XmlEqual(const XmlDocument& a, const XmlDocument& b, std::string* difference = nullptr);

} // namespace tvl
