/*
 * Gives the XML importers their reader, a root-element finder, a node counter and a node tree, and
 * turns a reader's refusal into a translated message. Handlers that override StartElement call the
 * base first, so the depth stays right whatever they add. NoeudRacine ties the parts together: it
 * borrows or creates a reader, plugs in two local handlers, parses, unplugs them and returns the
 * name found. MessageRefus takes a parse error on its own and needs no reader.
 */
#include "imports/xml/UtilitairesSax.h"

#include "foundation/Trace.h"
#include "objectdb/Traduction.h"

namespace tvl {

void TTraitementSax::StartElement(const std::string&, const std::string&, const std::string&, const SaxAttributes&) {
    ++profondeur_;
}

void TTraitementSax::EndElement(const std::string&, const std::string&, const std::string&) { --profondeur_; }

void TCompteurNoeuds::StartElement(const std::string& uri, const std::string& localName,
                                   const std::string& qualifiedName, const SaxAttributes& attributes) {
    TTraitementSax::StartElement(uri, localName, qualifiedName, attributes);
    // Attributes count as nodes too: an element with 3 attributes adds 4.
    Compte += attributes.Count() + 1;
}

void TTrouveNoeudRacine::StartElement(const std::string& uri, const std::string& localName,
                                      const std::string& qualifiedName, const SaxAttributes& attributes) {
    TTraitementSax::StartElement(uri, localName, qualifiedName, attributes);
    Racine = localName;
    // Thrown on the first start tag, so Racine is set once. NoeudRacine has no catch and carries
    // on after Parse, so it relies on Parse absorbing this.
    throw SaxStop{};
}

TNoeudXML* TNoeudXML::AjouterFils(const std::string& nom, const std::string& valeur) {
    // Each child has its own heap allocation, so the returned pointer stays valid when the vector
    // grows. It dies with this node.
    fils_.push_back(std::make_unique<TNoeudXML>(nom, valeur));
    return fils_.back().get();
}

TNoeudXML* TNoeudXML::Fils(int32_t i) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return i < 0 || i >= NombreFils() ? nullptr : fils_[static_cast<size_t>(i)].get();
}

void TUtilitairesSAX::ObtenirLecteur(const std::string& vendeur, std::string& texteErreur,
                                     std::unique_ptr<SaxReader>& lecteur) {
    // Emptied first, so an unknown vendor cannot leave the caller with an earlier reader.
    lecteur.reset();
    if (vendeur == kVendeur) {
        lecteur = std::make_unique<SaxReader>();
        return;
    }
    texteErreur = FormaterTexte(TraduireCle("SaxVendeurNonInstalle_S"), {vendeur});
}

std::string TUtilitairesSAX::NoeudRacine(const std::string& fichier, std::string& texteErreur, std::string& racine,
                                         SaxReader* lecteur) {
    racine.clear();
    std::unique_ptr<SaxReader> propre;
    if (!lecteur) {
        ObtenirLecteur(kVendeur, texteErreur, propre);
        // Only a reader made here can be lacking; racine is still empty at this point.
        if (!propre) return racine;
        lecteur = propre.get();
    }
    TGestionnaireErreurSax erreurs;
    TTrouveNoeudRacine trouve;
    lecteur->SetErrorHandler(&erreurs);
    lecteur->SetContentHandler(&trouve);
    lecteur->Parse(fichier);
    // Both handlers are locals, while a reader passed in outlives this call, so it must not keep
    // pointers to them.
    lecteur->SetErrorHandler(nullptr);
    lecteur->SetContentHandler(nullptr);
    racine = trouve.Racine;
    return racine;
}

namespace {

std::string UtilitairesSaxRaison(const SaxParseError& e) {
    switch (e.Code) {
    case SaxErrorCode::None:
    case SaxErrorCode::Malformed: return TraduireCle("XmlRefusMalForme");
    case SaxErrorCode::FileMissing:
    case SaxErrorCode::FileUnreadable: return TraduireCle("XmlRefusIllisible");
    case SaxErrorCode::EmptyFile: return TraduireCle("XmlRefusFichierVide");
    case SaxErrorCode::Truncated: return TraduireCle("XmlRefusFichierCoupe");
    case SaxErrorCode::DocumentType: return TraduireCle("XmlRefusDeclarationType");
    case SaxErrorCode::UnknownEncoding: return FormaterTexte(TraduireCle("XmlRefusCodageInconnu_S"), {e.Detail});
    case SaxErrorCode::EncodingMismatch: return FormaterTexte(TraduireCle("XmlRefusCodageContredit_S"), {e.Detail});
    case SaxErrorCode::InvalidByte: return FormaterTexte(TraduireCle("XmlRefusOctetInvalide_S"), {e.Detail});
    case SaxErrorCode::TextTooLong: return TraduireCle("XmlRefusTexteTropLong");
    case SaxErrorCode::AttributeTooLong: return FormaterTexte(TraduireCle("XmlRefusAttributTropLong_S"), {e.Detail});
    case SaxErrorCode::TooDeep: return TraduireCle("XmlRefusTropProfond");
    case SaxErrorCode::TokenTooLong: return TraduireCle("XmlRefusJetonTropLong");
    }
    // Reached only for a code value outside the cases above.
    return TraduireCle("XmlRefusMalForme");
}


} // namespace

std::string TUtilitairesSAX::MessageRefus(const std::string& chemin, const SaxParseError& erreur) {
    if (erreur.Code == SaxErrorCode::FileMissing)
        return FormaterTexte(TraduireCle("XmlFichierInexistant_S"), {chemin});
    // The arguments follow the order in the key's ending: name, line, column, reason.
    return FormaterTexte(TraduireCle("XmlFichierCorrompuPlace_SDDS"),
                         {TUtilitairesSAX::NomSeul(chemin), int64_t{erreur.Line}, int64_t{erreur.Column},
                          UtilitairesSaxRaison(erreur)});
}

std::string TUtilitairesSAX::NomSeul(const std::string& chemin) {
    const size_t p = chemin.find_last_of("/\\");
    // "C:\a\b.xml" gives "b.xml"; a path ending in a separator gives an empty name.
    return p == std::string::npos ? chemin : chemin.substr(p + 1);
}

} // namespace tvl
