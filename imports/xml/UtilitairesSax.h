#pragma once
// The thin layer the XML importers put on the SAX reader: content and error handlers that keep
// their depth and the last fatal error, a root-element finder, a node counter, the node in which an
// element and its attributes reach the import machinery, and the reader handed out by vendor name.
// A refusal of the reader becomes the French message naming the file and the place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/xml/SaxReader.h"

namespace tvl {

// Base of every content handler of the imports: the start and end of an element keep the depth;
// a subclass that overrides them calls these.
class TTraitementSax : public SaxContentHandler {
public:
    void StartElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName,
                      const SaxAttributes& attributes) override;
    void EndElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName) override;
    int32_t Profondeur() const { return profondeur_; }

private:
    int32_t profondeur_ = 0;
};

// Keeps a copy of the last fatal error; warnings and errors are ignored.
class TGestionnaireErreurSax : public SaxErrorHandler {
public:
    void FatalError(const SaxParseError& erreur) override { derniere_ = std::make_unique<SaxParseError>(erreur); }
    const SaxParseError* DerniereErreur() const { return derniere_.get(); }

private:
    std::unique_ptr<SaxParseError> derniere_;
};

// Elements plus their attributes.
class TCompteurNoeuds : public TTraitementSax {
public:
    void StartElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName,
                      const SaxAttributes& attributes) override;
    int32_t Compte = 0;
};

// The local name of the first element; the reading stops there.
class TTrouveNoeudRacine : public TTraitementSax {
public:
    void StartElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName,
                      const SaxAttributes& attributes) override;
    std::string Racine;
};

// An element or attribute as the reading machinery sees it; owns its children.
class TNoeudXML {
public:
    TNoeudXML(std::string nom, std::string valeur) : Nom(std::move(nom)), Valeur(std::move(valeur)) {}
    TNoeudXML* AjouterFils(const std::string& nom, const std::string& valeur);
    int32_t NombreFils() const { return static_cast<int32_t>(fils_.size()); }
    // Null out of range.
    TNoeudXML* Fils(int32_t i) const;

    std::string Nom;
    std::string Valeur;

private:
    std::vector<std::unique_ptr<TNoeudXML>> fils_;
};

class TUtilitairesSAX {
public:
    // The vendor the importers ask for.
    static constexpr const char* kVendeur = "MSXML";
    // Our reader under the importers' vendor name; another name leaves the reader empty and sets
    // the error text to "%s n'est pas installé".
    static void ObtenirLecteur(const std::string& vendeur, std::string& texteErreur, std::unique_ptr<SaxReader>& lecteur);
    // The local name of the file's first element, empty when none is reached (an empty, missing or
    // refused file): what follows the first start tag is never read.
    static std::string NoeudRacine(const std::string& fichier, std::string& texteErreur, std::string& racine,
                                   SaxReader* lecteur = nullptr);
    // "<name> est corrompu (ligne l, colonne c) : <reason>", the name without its folder; a missing
    // file gives "Le fichier <path> n'existe pas !".
    static std::string MessageRefus(const std::string& chemin, const SaxParseError& erreur);
    // The file's name without its folder (either separator).
    static std::string NomSeul(const std::string& chemin);
};

} // namespace tvl
