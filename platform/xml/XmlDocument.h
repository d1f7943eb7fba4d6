#pragma once
// A small XML document layer over libxml2: build a tree of elements, attributes, text and CDATA
// sections, load it from a string or a file, and save it to a string or a file in the document's
// declared encoding. Texts are UTF-8.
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
    // The text as one or more CDATA sections: a "]]>" splits it between two sections, the characters
    // the document's encoding may lack (beyond ISO-8859-1 in that one, beyond ASCII in another that
    // is not Unicode) go between sections as text (the saver writes them as character references),
    // and the characters XML 1.0 forbids are dropped, so that the saved document parses back to the
    // same text in any encoding.
    void AddCData(const std::string& text);
    // Text and CDATA contents of the element and its descendants, in order.
    std::string Text() const;
    // The first child element of that name (of any name for an empty one), and the next sibling
    // element likewise.
    XmlElement FirstChild(const std::string& name = std::string()) const;
    XmlElement NextSibling(const std::string& name = std::string()) const;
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
    // A new element of that name made the document element, in place of any previous one.
    XmlElement NewRoot(const std::string& name);
    // A processing instruction before the document element; the target "xml" sets the declaration
    // instead (its version and encoding pseudo-attributes).
    // False (nothing added) for a target that is not a name, data holding "?>", a version or an
    // encoding name a parser would refuse, or an encoding unknown to the saver.
    bool AddProcessingInstruction(const std::string& target, const std::string& data);
    // The encoding the document was declared or loaded with; empty when none was (saved as UTF-8).
    std::string Encoding() const;
    // In the document's encoding, with its declaration.
    std::string SaveToString(bool indent = true) const;
    bool SaveToFile(const std::string& path, bool indent = true) const;
    // False on a document that does not parse; the document is then empty. Neither reaches the network
    // nor loads a DTD.
    bool LoadFromString(const std::string& text);
    // The path as the system takes it.
    bool LoadFromFile(const std::string& path);

private:
    _xmlDoc* doc_;
};

// The text without the characters XML 1.0 forbids (controls other than tab, line feed and carriage
// return, U+FFFE, U+FFFF) and without malformed UTF-8.
std::string XmlAllowedText(const std::string& text);

// Two documents are equal when their elements have the same names, attributes and texts in the
// same order (whitespace between elements ignored).
bool XmlEqual(const XmlDocument& a, const XmlDocument& b, std::string* difference = nullptr);

} // namespace tvl
