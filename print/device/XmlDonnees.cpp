// Les documents XML des données web : écrivains et lecteurs des nœuds d'entité et des valeurs typées.
#include "print/device/XmlDonnees.h"

#include <optional>

#include "foundation/RetourChariot.h"
#include "platform/windows/CodePages.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/web/ConversionsWeb.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"

namespace tvl {

namespace {

std::string Utf8XmlDonnees(const std::string& ansi) { return win::Cp1252ToUtf8(ansi); }
// Un caractère que le 1252 n'a pas devient "?".
std::string AnsiXmlDonnees(const std::string& utf8) { return win::Utf8ToCp1252(utf8).value_or(std::string()); }

// L'entité d'un écrivain : son numéro d'enregistrement (0 sans entité) et l'enregistrement lu.
template <class R> struct EntiteXmlDonnees {
    uint32_t Numero = 0;
    std::optional<R> Record;
};

template <class R> EntiteXmlDonnees<R> LireEntiteXmlDonnees(TUniteTable& unite, int64_t entite) {
    EntiteXmlDonnees<R> e;
    if (entite == -2) e.Numero = NumeroCourant(unite);
    else if (entite > 0 && entite <= int64_t(UINT32_MAX)) e.Numero = uint32_t(entite);
    if (e.Numero) e.Record = LireEnregistrement<R>(unite, e.Numero);
    if (!e.Record) e.Numero = 0;
    return e;
}

template <class R> int32_t NumeroXmlDonnees(const EntiteXmlDonnees<R>& e) {
    return e.Record ? int32_t(e.Record->Ident) : -1;
}

// La position dans le second index de la table, pour P = -2.
template <class R> int32_t PositionXmlDonnees(TUniteTable& unite, const EntiteXmlDonnees<R>& e, int32_t P) {
    if (P != -2 || !e.Record) return P;
    const uint32_t position = PositionDansIndex(unite, e.Numero, 2);
    return position ? int32_t(position) : P;
}

std::string NomXmlDonnees(const std::string& nom, const char* parDefaut) {
    return nom == "NomParDefaut" ? std::string(parDefaut) : nom;
}

constexpr const char* kLibelleCourantXmlDonnees = "LibelleCourant";

// Un texte qui déclare son codage (ou porte une marque d'ordre des octets) est un document enregistré,
// lu dans ce codage ; sans, c'est un texte du programme, en Windows-1252, que l'analyseur prendrait
// pour de l'UTF-8 et refuserait à la première lettre accentuée.
bool CodageDeclareXmlDonnees(const std::string& texte) {
    // Un texte du programme n'a pas d'octet nul : ces textes-là sont en UTF-16.
    if (texte.rfind("\xEF\xBB\xBF", 0) == 0 || texte.find('\0') != std::string::npos) return true;
    if (texte.rfind("<?xml", 0) != 0) return false;
    const size_t fin = texte.find("?>");
    return texte.substr(0, fin).find("encoding") != std::string::npos;
}

} // namespace

// ---------------------------------------------------------------- documents et nœuds

std::unique_ptr<XmlDocument> TXmlDonnees::XmlCreerDocument(const std::string& texteXml, const std::string& nomFichier,
                                                            bool avecEntete) {
    auto document = std::make_unique<XmlDocument>();
    if (!texteXml.empty())
        document->LoadFromString(CodageDeclareXmlDonnees(texteXml) ? texteXml : Utf8XmlDonnees(texteXml));
    else if (!nomFichier.empty()) document->LoadFromFile(win::NativePath(nomFichier));
    else if (avecEntete) document->AddProcessingInstruction("xml", "version=\"1.0\" encoding=\"iso-8859-1\"");
    return document;
}

XmlElement TXmlDonnees::XmlCreerRacine(XmlDocument& document, const std::string& nom) { return document.NewRoot(nom); }

XmlElement TXmlDonnees::XmlAjouterNoeud(XmlElement parent, const std::string& nom, bool actif, int32_t P,
                                        const std::string& L, int32_t N, int32_t G) {
    XmlElement e = parent.AddChild(nom);
    if (!e) return e;
    if (G >= 0) e.SetAttribute("G", std::to_string(G));
    if (N >= 0) e.SetAttribute("N", std::to_string(N));
    if (P >= 0) e.SetAttribute("P", std::to_string(P));
    // Un caractère que XML interdit ne coûte que lui-même, pas le libellé entier.
    if (!L.empty()) e.SetAttribute("L", XmlAllowedText(Utf8XmlDonnees(L)));
    if (!actif) e.SetAttribute("A", "false");
    return e;
}

XmlElement TXmlDonnees::XmlTrouverFils(XmlElement parent, const std::string& nom) {
    if (!parent || nom.empty()) return parent;
    return parent.FirstChild(nom);
}

bool TXmlDonnees::XmlTrouverFils(XmlElement parent, const std::string& nom, XmlElement& fils) {
    fils = XmlTrouverFils(parent, nom);
    return !fils;
}

XmlElement TXmlDonnees::XmlTrouverFilsNumero(XmlElement parent, const std::string& nom, int32_t numero) {
    if (!parent || nom.empty()) return {};
    for (XmlElement e = parent.FirstChild(nom); e; e = e.NextSibling(nom))
        if (e.HasAttribute("N") && web::TexteEnEntier(e.Attribute("N")) == numero) return e;
    return {};
}

bool TXmlDonnees::XmlLireAttributEntier(XmlElement noeud, const std::string& nomFils, const std::string& nomAttribut,
                                        int32_t& valeur) {
    valeur = 0;
    const XmlElement e = XmlTrouverFils(noeud, nomFils);
    if (!e) return true;
    if (e.HasAttribute(nomAttribut)) valeur = web::TexteEnEntier(e.Attribute(nomAttribut));
    return false;
}

bool TXmlDonnees::XmlLireNumero(XmlElement noeud, const std::string& nomFils, int32_t& valeur) {
    return XmlLireAttributEntier(noeud, nomFils, "N", valeur);
}

bool TXmlDonnees::XmlLireType(XmlElement noeud, const std::string& nomFils, uint8_t& valeur) {
    int32_t v = 0;
    const bool erreur = XmlLireAttributEntier(noeud, nomFils, "T", v);
    valeur = uint8_t(v);
    return erreur;
}

// ---------------------------------------------------------------- valeurs

XmlElement TXmlDonnees::XmlAjouterValeur(XmlElement parent, const std::string& nom, uint8_t genre, const void* valeur) {
    XmlElement e = parent.AddChild(nom);
    if (!e) return e;
    e.SetAttribute("T", std::to_string(genre));
    e.AddCData(Utf8XmlDonnees(web::TexteDeValeur(genre, valeur)));
    return e;
}

XmlElement TXmlDonnees::XmlAjouterBooleen(XmlElement parent, const std::string& nom, bool valeur) {
    if (!valeur) return {};
    const uint8_t octet = 1;
    return XmlAjouterValeur(parent, nom, web::kGenreBooleen, &octet);
}

XmlElement TXmlDonnees::XmlAjouterChaine(XmlElement parent, const std::string& nom, const std::string& valeur) {
    return XmlAjouterValeur(parent, nom, web::kGenreChaine, &valeur);
}

XmlElement TXmlDonnees::XmlAjouterEntier(XmlElement parent, const std::string& nom, int32_t valeur) {
    return XmlAjouterValeur(parent, nom, web::kGenreEntier, &valeur);
}

XmlElement TXmlDonnees::XmlAjouterNote(XmlElement parent, const std::string& nom, uint16_t valeur) {
    return XmlAjouterValeur(parent, nom, web::kGenreNote, &valeur);
}

XmlElement TXmlDonnees::XmlAjouterNoteCumul(XmlElement parent, const std::string& nom, uint32_t valeur) {
    return XmlAjouterValeur(parent, nom, web::kGenreNoteCumul, &valeur);
}

int32_t TXmlDonnees::XmlLireTexteValeur(XmlElement noeud, const std::string& nomFils, uint8_t genre, std::string& texte) {
    texte.clear();
    const XmlElement e = XmlTrouverFils(noeud, nomFils);
    if (!e) return 1;
    uint8_t t = 0;
    if (XmlLireType(e, std::string(), t) || t != genre) return 0;
    ConvertirFinsDeLigne(AnsiXmlDonnees(e.Text()), 0, texte);
    return 0;
}

bool TXmlDonnees::XmlLireBooleen(XmlElement noeud, const std::string& nomFils, bool& valeur) {
    valeur = false;
    std::string texte;
    if (XmlLireTexteValeur(noeud, nomFils, web::kGenreBooleen, texte) != 0) return true;
    valeur = web::TexteEnBooleen(texte);
    return false;
}

// ---------------------------------------------------------------- entités

XmlElement THttpDonnees::XmlNoeudProfesseur(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                            int64_t professeur, int32_t G) {
    const auto e = LireEntiteXmlDonnees<Professeur>(UniteProfesseurs(), professeur);
    std::string libelle = L;
    if (L == kLibelleCourantXmlDonnees) libelle = e.Record ? FormaterNomProfesseur(e.Numero, false, 2) : std::string();
    return XmlAjouterNoeud(parent, NomXmlDonnees(nom, "Professeur"), true, PositionXmlDonnees(UniteProfesseurs(), e, P),
                           libelle, NumeroXmlDonnees(e), G);
}

XmlElement THttpDonnees::XmlNoeudService(XmlElement parent, const std::string& nom, bool actif, int32_t P,
                                         const std::string& L, int64_t service, int32_t G) {
    const auto e = LireEntiteXmlDonnees<Service>(UniteServices(), service);
    return XmlAjouterNoeud(parent, NomXmlDonnees(nom, "Service"), actif, P, L == kLibelleCourantXmlDonnees ? std::string() : L,
                           NumeroXmlDonnees(e), G);
}

XmlElement THttpDonnees::XmlNoeudMatiere(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                         int64_t matiere, int32_t G) {
    const auto e = LireEntiteXmlDonnees<Matiere>(UniteMatieres(), matiere);
    std::string libelle = L;
    if (L == kLibelleCourantXmlDonnees) {
        libelle.clear();
        if (e.Record) LireLibelleMatiere(e.Numero, false, libelle);
    }
    return XmlAjouterNoeud(parent, NomXmlDonnees(nom, "Matiere"), true, PositionXmlDonnees(UniteMatieres(), e, P), libelle,
                           NumeroXmlDonnees(e), G);
}

XmlElement THttpDonnees::XmlNoeudDevoir(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                        int64_t devoir, int32_t G) {
    const auto e = LireEntiteXmlDonnees<Devoir>(UniteTableDevoirs(), devoir);
    return XmlAjouterNoeud(parent, NomXmlDonnees(nom, "Devoir"), true, P, L == kLibelleCourantXmlDonnees ? std::string() : L,
                           NumeroXmlDonnees(e), G);
}

XmlElement THttpDonnees::XmlNoeudSurMatiere(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                            int64_t surMatiere, int32_t G) {
    const auto e = LireEntiteXmlDonnees<SurMatiere>(UniteSurMatieres(), surMatiere);
    std::string libelle = L;
    if (L == kLibelleCourantXmlDonnees) {
        libelle.clear();
        if (e.Record) RecupererLibelleSurMatiereNumero(e.Numero, libelle);
    }
    return XmlAjouterNoeud(parent, NomXmlDonnees(nom, "SurMatiere"), true, P, libelle, NumeroXmlDonnees(e), G);
}

XmlElement THttpDonnees::XmlNoeudAppreciation(XmlElement parent, const std::string& nom, int32_t P, const std::string& L,
                                              int64_t appreciation, int32_t G) {
    const auto e = LireEntiteXmlDonnees<Appreciation>(UniteAppreciations(), appreciation);
    std::string libelle = L;
    if (L == kLibelleCourantXmlDonnees) {
        libelle.clear();
        // Le code d'évolution (genre 8) n'est pas un texte : son signe le remplace.
        if (e.Record && e.Record->Genre == kGenreEvolution) EvolutionEnTexte(e.Record->Texte.Longueur, libelle);
        else if (e.Record) libelle = e.Record->Texte.Texte();
    }
    return XmlAjouterNoeud(parent, NomXmlDonnees(nom, "Appreciation"), true, P, libelle, NumeroXmlDonnees(e), G);
}

XmlElement THttpDonnees::XmlTrouverNoeudService(XmlElement parent, const std::string& nom, int64_t service) {
    const auto e = LireEntiteXmlDonnees<Service>(UniteServices(), service);
    if (!e.Record) return {};
    return XmlTrouverFilsNumero(parent, NomXmlDonnees(nom, "Service"), int32_t(e.Record->Ident));
}

} // namespace tvl
