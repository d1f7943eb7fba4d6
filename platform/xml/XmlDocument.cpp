#include "platform/xml/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace tvl {

namespace {
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }
std::string Owned(xmlChar* s) {
    std::string r = S(s);
    xmlFree(s);
    return r;
}
} // namespace

XmlElement XmlElement::AddChild(const std::string& name) {
    if (!node_) return {};
    return XmlElement(xmlNewChild(node_, nullptr, X(name), nullptr));
}

void XmlElement::SetAttribute(const std::string& name, const std::string& value) {
    if (node_) xmlSetProp(node_, X(name), X(value));
}

std::string XmlElement::Attribute(const std::string& name) const {
    return node_ ? Owned(xmlGetProp(node_, X(name))) : std::string();
}

bool XmlElement::HasAttribute(const std::string& name) const {
    return node_ && xmlHasProp(node_, X(name)) != nullptr;
}

void XmlElement::SetText(const std::string& text) {
    // xmlNodeSetContent would read entities; the text is taken as it stands.
    if (!node_) return;
    xmlChar* enc = xmlEncodeSpecialChars(node_->doc, X(text));
    xmlNodeSetContent(node_, enc);
    xmlFree(enc);
}

std::string XmlElement::Text() const { return node_ ? Owned(xmlNodeGetContent(node_)) : std::string(); }
std::string XmlElement::Name() const { return node_ ? S(node_->name) : std::string(); }

XmlDocument::XmlDocument() : doc_(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))) {}
XmlDocument::~XmlDocument() { xmlFreeDoc(doc_); }

XmlElement XmlDocument::Root(const std::string& name) {
    if (xmlNode* r = xmlDocGetRootElement(doc_)) return XmlElement(r);
    xmlNode* r = xmlNewDocNode(doc_, nullptr, X(name), nullptr);
    xmlDocSetRootElement(doc_, r);
    return XmlElement(r);
}

XmlElement XmlDocument::Root() const { return XmlElement(xmlDocGetRootElement(doc_)); }

std::string XmlDocument::SaveToString(bool indent) const {
    xmlChar* buf = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc_, &buf, &size, "UTF-8", indent ? 1 : 0);
    std::string r(reinterpret_cast<const char*>(buf), static_cast<size_t>(size));
    xmlFree(buf);
    return r;
}

bool XmlDocument::SaveToFile(const std::string& path, bool indent) const {
    return xmlSaveFormatFileEnc(path.c_str(), doc_, "UTF-8", indent ? 1 : 0) >= 0;
}

bool XmlDocument::LoadFromString(const std::string& text) {
    xmlDoc* d = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlFreeDoc(doc_);
    if (!d) {
        doc_ = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
        return false;
    }
    doc_ = d;
    return true;
}

namespace {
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
        int na = 0, nb = 0;
        for (xmlAttr* p = a->properties; p; p = p->next) ++na;
        for (xmlAttr* p = b->properties; p; p = p->next) ++nb;
        if (na != nb) {
            if (diff) *diff = "attribute count of " + S(a->name);
            return false;
        }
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
    if (a || b) {
        if (diff) *diff = "element count";
        return false;
    }
    return true;
}
} // namespace

bool XmlEqual(const XmlDocument& a, const XmlDocument& b, std::string* difference) {
    return NodesEqual(a.Root().Node(), b.Root().Node(), difference);
}

} // namespace tvl
