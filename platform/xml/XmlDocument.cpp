/*
 * Builds, loads, edits, saves and compares XML trees held by libxml2. The document owns its tree,
 * while an element is only a handle on a node inside it; calls on an empty handle do nothing or
 * give empty results. Replacing the root, loading or destroying the document frees nodes, so
 * handles taken earlier must not be used afterwards. Strings go to libxml2 as UTF-8, and the
 * document's declared encoding matters when CDATA is added and when the tree is saved.
 */
#include "platform/xml/XmlDocument.h"

#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cctype>

namespace tvl {

namespace {
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }
// For strings that libxml2 allocates for its caller: copies, then frees. A null result becomes an
// empty string.
std::string Owned(xmlChar* s) {
    std::string r = S(s);
    xmlFree(s);
    return r;
}
} // namespace

// The new element goes last among the children and, given no namespace of its own, inherits its
// parent's.
XmlElement XmlElement::AddChild(const std::string& name) {
    if (!node_) return {};
    return XmlElement(xmlNewChild(node_, nullptr, X(name), nullptr));
}

void XmlElement::SetAttribute(const std::string& name, const std::string& value) {
    if (node_) xmlSetProp(node_, X(name), X(value));
}

// A missing attribute and an empty one both read as an empty string; HasAttribute tells them
// apart.
std::string XmlElement::Attribute(const std::string& name) const {
    return node_ ? Owned(xmlGetProp(node_, X(name))) : std::string();
}

bool XmlElement::HasAttribute(const std::string& name) const {
    return node_ && xmlHasProp(node_, X(name)) != nullptr;
}

void XmlElement::SetText(const std::string& text) {
    // xmlNodeSetContent would read entities; the text is taken as it stands.
    if (!node_) return;
    // Escaping first makes the round trip exact: an ampersand becomes a reference, which
    // xmlNodeSetContent turns back into a plain ampersand. The call replaces all former children
    // of the node.
    xmlChar* enc = xmlEncodeSpecialChars(node_->doc, X(text));
    xmlNodeSetContent(node_, enc);
    xmlFree(enc);
}

namespace {
// The code point of the UTF-8 sequence at text[i], its length in len; -1 for a malformed, overlong,
// surrogate or truncated sequence (len then 1).
long XmlDecodeUtf8(const std::string& text, size_t i, size_t& len) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    // Set before any check, so that after a malformed byte the caller moves on by one and tries
    // again at the next.
    len = 1;
    if (c < 0x80) return c;
    size_t n;
    long cp, min;
    // The lead byte gives the number of continuation bytes, its own payload bits and the smallest
    // value that needs this length. For E2 82 AC, n is 2 and cp goes from 0x2 to 0x82 to 0x20AC.
    if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07, min = 0x10000;
    else return -1;
    if (i + n >= text.size()) return -1;
    for (size_t k = 1; k <= n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // The minimum catches overlong forms the lead byte lets through: E0 80 AF gives 0x2F, below
    // 0x800. F4 90 80 80 gives 0x110000, above the last code point, and ED A0 80 gives the
    // surrogate 0xD800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    len = n + 1;
    return cp;
}

// The characters XML 1.0 permits. The others, such as most control characters, cannot be written
// even as references.
bool XmlAllowedChar(long cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

// The highest code point a CDATA section carries in the document's encoding: every one in UTF-8,
// UTF-16 or UTF-32 (and without a declared encoding, saved as UTF-8), 0xFF in ISO-8859-1, ASCII in
// any other, whose other characters then go between sections where the saver's references hold.
long XmlSectionLimit(const xmlDoc* doc) {
    if (!doc || !doc->encoding) return 0x10FFFF;
    std::string e;
    // Case, hyphens and underscores are dropped before comparing: ISO-8859-1 becomes iso88591 and
    // gets 0xFF, while ISO-8859-15 becomes iso885915, fails the exact comparison and gets 0x7F.
    for (const xmlChar* c = doc->encoding; *c; ++c)
        if (*c != '-' && *c != '_') e += static_cast<char>(std::tolower(*c));
    if (e == "utf8" || e.rfind("utf16", 0) == 0 || e.rfind("utf32", 0) == 0 || e.rfind("ucs", 0) == 0) return 0x10FFFF;
    if (e == "iso88591" || e == "latin1" || e == "l1") return 0xFF;
    return 0x7F;
}

// xmlAddChild merges adjacent text nodes but not CDATA nodes, so two sections added in a row stay
// apart.
void XmlAppendCData(xmlNode* node, const std::string& s) {
    xmlAddChild(node, xmlNewCDataBlock(node->doc, X(s), static_cast<int>(s.size())));
}
} // namespace

// Malformed bytes are dropped one at a time and forbidden characters whole: the bytes 61 01 62 E9
// come out as "ab", since the final E9 lacks its continuation bytes.
std::string XmlAllowedText(const std::string& text) {
    std::string r;
    r.reserve(text.size());
    for (size_t i = 0, len = 0; i < text.size(); i += len) {
        const long cp = XmlDecodeUtf8(text, i, len);
        if (cp >= 0 && XmlAllowedChar(cp)) r.append(text, i, len);
    }
    return r;
}

// Splits the text into runs that alternate between CDATA sections and plain text nodes, in their
// original order. In an ISO-8859-1 document, an e acute followed by a euro sign and an x gives a
// section, a text node for the euro sign (0x20AC is above 0xFF) and a second section.
void XmlElement::AddCData(const std::string& text) {
    if (!node_) return;
    const std::string t = XmlAllowedText(text);
    std::string section, outside;
    bool any = false;
    auto flushSection = [&] {
        if (section.empty()) return;
        XmlAppendCData(node_, section);
        section.clear();
        any = true;
    };
    auto flushOutside = [&] {
        if (outside.empty()) return;
        // xmlAddChild may merge the new node into a preceding text node and free it, so its
        // pointer is not kept.
        xmlAddChild(node_, xmlNewDocTextLen(node_->doc, X(outside), static_cast<int>(outside.size())));
        outside.clear();
        any = true;
    };
    const long limit = XmlSectionLimit(node_->doc);
    for (size_t i = 0, len = 0; i < t.size(); i += len) {
        // The text has already been filtered, so cp is never -1 here.
        const long cp = XmlDecodeUtf8(t, i, len);
        if (cp > limit) {
            flushSection();
            outside.append(t, i, len);
            continue;
        }
        // Each branch empties the other buffer before filling its own, so at most one holds text
        // at any time and the order is kept. "a]]>b" ends up as the sections "a]]" and ">b".
        flushOutside();
        // "]]>" would close the section: the ">" opens the next one.
        if (cp == '>' && section.size() >= 2 && section.compare(section.size() - 2, 2, "]]") == 0) flushSection();
        section.append(t, i, len);
    }
    flushSection();
    flushOutside();
    // When the input was empty or nothing of it was allowed, the element still receives one empty
    // section.
    if (!any) XmlAppendCData(node_, std::string());
}

// Gathers the text and CDATA of all descendants, not just of the direct children.
std::string XmlElement::Text() const { return node_ ? Owned(xmlNodeGetContent(node_)) : std::string(); }
std::string XmlElement::Name() const { return node_ ? S(node_->name) : std::string(); }

namespace {
// The search includes n itself and passes over text, comments and instructions. An empty name
// matches any element.
xmlNode* XmlNextElement(xmlNode* n, const std::string& name) {
    for (; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && (name.empty() || S(n->name) == name)) return n;
    return nullptr;
}
} // namespace

XmlElement XmlElement::FirstChild(const std::string& name) const {
    return node_ ? XmlElement(XmlNextElement(node_->children, name)) : XmlElement();
}

// Starting from the following node keeps the element from finding itself; the same name given to
// FirstChild and then here walks all children of that name.
XmlElement XmlElement::NextSibling(const std::string& name) const {
    return node_ ? XmlElement(XmlNextElement(node_->next, name)) : XmlElement();
}

XmlDocument::XmlDocument() : doc_(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {}
XmlDocument::~XmlDocument() { xmlFreeDoc(doc_); }

// An existing root is returned whatever its name; the name counts only when the document has none.
XmlElement XmlDocument::Root(const std::string& name) {
    if (xmlNode* r = xmlDocGetRootElement(doc_)) return XmlElement(r);
    xmlNode* r = xmlNewDocNode(doc_, nullptr, X(name), nullptr);
    xmlDocSetRootElement(doc_, r);
    return XmlElement(r);
}

XmlElement XmlDocument::Root() const { return XmlElement(xmlDocGetRootElement(doc_)); }

XmlElement XmlDocument::NewRoot(const std::string& name) {
    xmlNode* r = xmlNewDocNode(doc_, nullptr, X(name), nullptr);
    // xmlDocSetRootElement unlinks the former root and leaves it to the caller to free.
    // Instructions beside the root stay in place.
    if (xmlNode* old = xmlDocSetRootElement(doc_, r)) xmlFreeNode(old);
    return XmlElement(r);
}

namespace {
// The value of a pseudo-attribute of the declaration's data ('name="value"' or with single quotes).
std::string XmlPseudoAttribute(const std::string& data, const std::string& name) {
    for (size_t at = data.find(name); at != std::string::npos; at = data.find(name, at + 1)) {
        // The name must open the data or follow a blank, so "version" is not found inside
        // "xversion". A rejected match moves the search on by one character.
        if (at > 0 && !std::isspace(static_cast<unsigned char>(data[at - 1]))) continue;
        size_t i = at + name.size();
        while (i < data.size() && std::isspace(static_cast<unsigned char>(data[i]))) ++i;
        if (i >= data.size() || data[i] != '=') continue;
        ++i;
        while (i < data.size() && std::isspace(static_cast<unsigned char>(data[i]))) ++i;
        if (i >= data.size() || (data[i] != '"' && data[i] != '\'')) continue;
        const size_t end = data.find(data[i], i + 1);
        if (end == std::string::npos) return {};
        // In version="1.0" encoding="ISO-8859-1", the name encoding is found at 14, its opening
        // quote is at 23 and the closing one at 34, which leaves 10 characters from 24.
        return data.substr(i + 1, end - i - 1);
    }
    return {};
}

// The forms a declaration's version and encoding take to parse back: "1." and digits; a letter, then
// letters, digits, ".", "_" or "-".
bool XmlVersionNumber(const std::string& v) {
    if (v.size() < 3 || v.compare(0, 2, "1.") != 0) return false;
    for (size_t i = 2; i < v.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(v[i]))) return false;
    return true;
}

bool XmlEncodingName(const std::string& e) {
    if (e.empty() || !std::isalpha(static_cast<unsigned char>(e[0]))) return false;
    for (const char c : e)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-') return false;
    return true;
}

// The document frees these fields with xmlFree, so the new value must be a copy from libxml2's
// allocator. Null stands for an undeclared value.
void XmlReplaceField(const xmlChar*& field, const std::string& value) {
    if (field) xmlFree(const_cast<xmlChar*>(field));
    field = value.empty() ? nullptr : xmlStrdup(X(value));
}
} // namespace

bool XmlDocument::AddProcessingInstruction(const std::string& target, const std::string& data) {
    // The target xml, in any case, sets the document's declaration instead of adding a node.
    if (target.size() == 3 && std::tolower(static_cast<unsigned char>(target[0])) == 'x' &&
        std::tolower(static_cast<unsigned char>(target[1])) == 'm' && std::tolower(static_cast<unsigned char>(target[2])) == 'l') {
        const std::string version = XmlPseudoAttribute(data, "version");
        const std::string encoding = XmlPseudoAttribute(data, "encoding");
        // An encoding the saver does not know would make every save fail.
        if (!version.empty() && !XmlVersionNumber(version)) return false;
        if (!encoding.empty()) {
            if (!XmlEncodingName(encoding)) return false;
            // A handler over iconv is made for the asker, who closes it.
            xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler(encoding.c_str());
            if (!handler) return false;
            xmlCharEncCloseFunc(handler);
        }
        // Both values have been checked by now, so a refusal leaves the declaration as it was. A
        // missing version keeps the former one, but a missing encoding clears it and saving falls
        // back to UTF-8.
        if (!version.empty()) XmlReplaceField(doc_->version, version);
        XmlReplaceField(doc_->encoding, encoding);
        return true;
    }
    // A target that is not a name, or data that would close the instruction, would not parse back.
    if (xmlValidateName(X(target), 0) != 0 || data.find("?>") != std::string::npos) return false;
    xmlNode* pi = xmlNewDocPI(doc_, X(target), data.empty() ? nullptr : X(data));
    // Inserting directly before the root keeps several instructions in the order of their calls.
    // Without a root they are appended to the document, and a root set later follows them.
    if (xmlNode* root = xmlDocGetRootElement(doc_)) xmlAddPrevSibling(root, pi);
    else xmlAddChild(reinterpret_cast<xmlNode*>(doc_), pi);
    return true;
}

std::string XmlDocument::Encoding() const { return S(doc_->encoding); }

// The returned bytes are in the declared encoding, which need not be UTF-8.
std::string XmlDocument::SaveToString(bool indent) const {
    xmlChar* buf = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc_, &buf, &size, doc_->encoding ? reinterpret_cast<const char*>(doc_->encoding) : "UTF-8",
                              indent ? 1 : 0);
    std::string r(reinterpret_cast<const char*>(buf), static_cast<size_t>(size));
    xmlFree(buf);
    return r;
}

bool XmlDocument::SaveToFile(const std::string& path, bool indent) const {
    return xmlSaveFormatFileEnc(path.c_str(), doc_, doc_->encoding ? reinterpret_cast<const char*>(doc_->encoding) : "UTF-8",
                                indent ? 1 : 0) >= 0;
}

namespace {
// Dropping blank nodes between elements lets a loaded document be indented afresh on saving. The
// parser prints no messages, so a failure shows only in the result of the load.
constexpr int kXmlLoadOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
} // namespace

namespace {
// The parsed document replaces the old one; a failed parse leaves an empty document.
bool AdopterDocumentLu(xmlDoc*& doc, xmlDoc* lu) {
    // The old tree goes even when the parse failed, so earlier handles are void whatever the load
    // returns.
    xmlFreeDoc(doc);
    doc = lu ? lu : xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    return lu != nullptr;
}
} // namespace

bool XmlDocument::LoadFromString(const std::string& text) {
    return AdopterDocumentLu(doc_, xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kXmlLoadOptions));
}

bool XmlDocument::LoadFromFile(const std::string& path) {
    return AdopterDocumentLu(doc_, xmlReadFile(path.c_str(), nullptr, kXmlLoadOptions));
}

namespace {
// Walks two sibling lists in step and recurses into the children, stopping at the first
// difference. The order of elements counts, that of attributes does not.
bool NodesEqual(xmlNode* a, xmlNode* b, std::string* diff) {
    auto skip = [](xmlNode* n) {
        while (n && n->type != XML_ELEMENT_NODE) n = n->next;
        return n;
    };
    a = skip(a);
    b = skip(b);
    while (a && b) {
        if (S(a->name) != S(b->name)) {
            if (diff) *diff = "element " + S(a->name) + " / " + S(b->name);
            return false;
        }
        for (xmlAttr* p = a->properties; p; p = p->next) {
            const std::string va = Owned(xmlGetProp(a, p->name));
            if (!xmlHasProp(b, p->name) || Owned(xmlGetProp(b, p->name)) != va) {
                if (diff) *diff = "attribute " + S(a->name) + "@" + S(p->name);
                return false;
            }
        }
        // The loop above only proves that b has all of a's attributes. With x in a, and x and y in
        // b, it passes, and the counts 1 and 2 reveal the extra one.
        int na = 0, nb = 0;
        for (xmlAttr* p = a->properties; p; p = p->next) ++na;
        for (xmlAttr* p = b->properties; p; p = p->next) ++nb;
        if (na != nb) {
            if (diff) *diff = "attribute count of " + S(a->name);
            return false;
        }
        // Text is compared only where a has no child elements, so indentation and loose text
        // between elements make no difference.
        bool childElems = false;
        for (xmlNode* c = a->children; c; c = c->next) childElems |= c->type == XML_ELEMENT_NODE;
        if (!childElems && Owned(xmlNodeGetContent(a)) != Owned(xmlNodeGetContent(b))) {
            if (diff) *diff = "text of " + S(a->name);
            return false;
        }
        if (!NodesEqual(a->children, b->children, diff)) return false;
        a = skip(a->next);
        b = skip(b->next);
    }
    // One list ran out before the other. This also catches an element with children compared with
    // one that has none.
    if (a || b) {
        if (diff) *diff = "element count";
        return false;
    }
    return true;
}
} // namespace

// Comparison starts at the roots, so the declaration and anything outside the root are ignored.
// Two documents without a root are equal, and difference is written only when a difference is
// found.
bool XmlEqual(const XmlDocument& a, const XmlDocument& b, std::string* difference) {
    return NodesEqual(a.Root().Node(), b.Root().Node(), difference);
}

} // namespace tvl
