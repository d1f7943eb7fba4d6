#include "print/device/XmlNoeudsCourriel.h"

#include <libxml/tree.h>

namespace tvl::xmlcourriel {

XmlElement AjouterNoeud(XmlElement parent, const std::string& nom, bool actif, int32_t P, const std::string& L, int64_t N,
                        int32_t G) {
    XmlElement e = parent.AddChild(nom);
    if (G >= 0) e.SetAttribute("G", std::to_string(G));
    if (N >= 0) e.SetAttribute("N", std::to_string(N));
    if (P >= 0) e.SetAttribute("P", std::to_string(P));
    if (!L.empty()) e.SetAttribute("L", L);
    if (!actif) e.SetAttribute("A", "false");
    return e;
}

XmlElement AjouterTexteValeur(XmlElement parent, const std::string& nom, int genre, const std::string& texte) {
    XmlElement e = parent.AddChild(nom);
    e.SetAttribute("T", std::to_string(genre));
    xmlNodePtr n = e.Node();
    xmlAddChild(n, xmlNewCDataBlock(n->doc, reinterpret_cast<const xmlChar*>(texte.data()), int(texte.size())));
    return e;
}

XmlElement AjouterBooleen(XmlElement parent, const std::string& nom, bool valeur) {
    return valeur ? AjouterTexteValeur(parent, nom, kGenreBooleen, "true") : XmlElement();
}

XmlElement AjouterChaine(XmlElement parent, const std::string& nom, const std::string& texte) {
    return AjouterTexteValeur(parent, nom, kGenreChaine, texte);
}

XmlElement AjouterEntier(XmlElement parent, const std::string& nom, int64_t valeur) {
    return AjouterTexteValeur(parent, nom, kGenreEntier, std::to_string(valeur));
}

} // namespace tvl::xmlcourriel
