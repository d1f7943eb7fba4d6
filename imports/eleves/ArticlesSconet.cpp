/*
 * Drives the staging articles from their description tables and walks a staging table into the
 * school base. While a file is read, the description gives the reader its elements, and Convertir
 * turns each text into the column's type. The key methods and the indexes then let other articles
 * find one by its code. Transferer runs last: it sorts the articles by an optional index,
 * transfers them one by one and merges the statuses into the one it returns. Column numbers start
 * at 1 throughout, while the Colonnes vector starts at 0.
 */
#include "imports/eleves/ArticlesSconet.h"

#include <deque>

#include "objectdb/ListeArticles.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/Traduction.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleDbXMLSconet, TArticleDbXML, &CreerInstance<TArticleDbXMLSconet>)
TVL_DEFINIR_CLASSE(TArticleDbXMLSconetDecrit, TArticleDbXMLSconet, &CreerInstance<TArticleDbXMLSconetDecrit>)
TVL_DEFINIR_CLASSE(TTableDbXMLSconet, TTableDbXML)

namespace {
// Without the cast, an accented letter of the code page would be negative where char is signed,
// and would be trimmed as a blank.
bool ArticlesSconetBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }
} // namespace

std::string RognerSconet(const std::string& texte) {
    size_t debut = 0, fin = texte.size();
    while (debut < fin && ArticlesSconetBlanc(texte[debut])) ++debut;
    while (fin > debut && ArticlesSconetBlanc(texte[fin - 1])) --fin;
    // A text made only of blanks ends with debut equal to fin and gives an empty string.
    return texte.substr(debut, fin - debut);
}

std::string RognerFinSconet(const std::string& texte) {
    size_t fin = texte.size();
    while (fin > 0 && ArticlesSconetBlanc(texte[fin - 1])) --fin;
    return texte.substr(0, fin);
}

TErreurStatut* LienParentImpossible(const TArticle& article) {
    return new TErreurStatut(FormaterTexte(TraduireCle("SconetLienParentImpossible_S"), {std::string(article.ClassType()->nom)}),
                             TErreurStatut::kTrace | TErreurStatut::kErreur);
}

const TDescriptionSconet& TArticleDbXMLSconetDecrit::Description() const {
    static const TDescriptionSconet vide{nullptr, {}};
    return vide;
}

void TArticleDbXMLSconetDecrit::DefinirAssociations(TDbXMLReader& lecteur) const {
    if (const char* e = Description().ElementArticle) lecteur.AjouterAssociation(e, gaArticle, nullptr);
}

void TArticleDbXMLSconetDecrit::DefinirChamps(TDbXMLReader& lecteur) const {
    const auto& colonnes = Description().Colonnes;
    // The count is one above the number of columns because they are numbered from 1: three columns
    // ask for 4 and fill entries 1 to 3. A column without an element keeps its entry unset.
    lecteur.DefinirNombreChamps(static_cast<int32_t>(colonnes.size()) + 1);
    for (size_t i = 0; i < colonnes.size(); ++i)
        if (colonnes[i].Element) lecteur.DefinirChamp(static_cast<int32_t>(i) + 1, colonnes[i].Element);
}

void TArticleDbXMLSconetDecrit::DefinirIndex(TTable& table) const {
    TArticleDbXMLSconet::DefinirIndex(table);
    const TDescriptionSconet& d = Description();
    if (!d.NomIndex) return;
    const int32_t c = d.ColonneCle;
    // The number goes into the class's static description, shared by its instances, which is how
    // AffecterCle finds it later without the table. It stays 0 for a class with no NomIndex. With
    // two columns, the second is the one right after the key.
    d.NumeroIndex = d.IndexSurDeuxColonnes ? table.CreerIndex(d.NomIndex, {{c, 0, 0}, {c + 1, 0, 0}}, ruiSansRegle)
                                           : table.CreerIndex(d.NomIndex, {{c, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TArticleDbXMLSconetDecrit::Convertir(int32_t colonne, const std::string& texte) {
    const auto& colonnes = Description().Colonnes;
    // The bounds are tested first, so the vector access in the last test is valid. A column filled
    // otherwise than by reading is refused like an unknown one.
    if (colonne < 1 || static_cast<size_t>(colonne) > colonnes.size() || !colonnes[static_cast<size_t>(colonne) - 1].Element)
        return ChampInconnu();
    const TColonneSconet& c = colonnes[static_cast<size_t>(colonne) - 1];
    switch (c.Conversion) {
    case csTexte: SetString(colonne, texte); break;
    case csTexteRogne: SetString(colonne, RognerSconet(texte)); break;
    case csTexteRogneFin: SetString(colonne, RognerFinSconet(texte)); break;
    case csDate: SetDateTime(colonne, TConversionBaseDbXML::ConvertirDate(texte)); break;
    case csReel: SetDouble(colonne, TConversionBaseDbXML::ConvertirReel(texte)); break;
    case csReference:
    case csReferenceSevere: {
        // Without its import base the article has nowhere to look the code up: the column is left
        // as it is and no status is raised.
        if (!BaseXML) return nullptr;
        TErreurStatut* statut = nullptr;
        TArticle* a = TConversionBaseDbXML::ArticleDeCle(texte, c.Cible(), c.Conversion == csReferenceSevere, *BaseXML, statut);
        // Any status, even a warning, clears the reference. The article from the lookup is
        // released here after the column has been set, so this method keeps no hold on it.
        SetReference(colonne, statut ? nullptr : a);
        if (a) a->Relacher();
        return statut;
    }
    case csBooleen:
    case csCardinal: return ChampInconnu();
    }
    return nullptr;
}

std::string TArticleDbXMLSconetDecrit::CleTexte() {
    const TDescriptionSconet& d = Description();
    return d.AvecCle ? GetString(d.ColonneCle) : std::string();
}

void TArticleDbXMLSconetDecrit::AffecterCle(const std::string& texte, int32_t& index) {
    const TDescriptionSconet& d = Description();
    // Index 0 tells the caller that this class has no key; CleTexte gives an empty string in the
    // same case.
    if (!d.AvecCle) {
        index = 0;
        return;
    }
    // The key is stored as the column's conversion stores it, so that the lookup meets it.
    const size_t c = static_cast<size_t>(d.ColonneCle);
    // A key column beyond the described ones is taken as plain text. With csTexteRogne, a searched
    // " 12 " becomes "12", as Convertir stored it.
    const ConversionSconet conv = c > d.Colonnes.size() ? csTexte : d.Colonnes[c - 1].Conversion;
    SetString(d.ColonneCle, conv == csTexteRogne ? RognerSconet(texte) : conv == csTexteRogneFin ? RognerFinSconet(texte) : texte);
    index = d.NumeroIndex;
}

void EnregistrerArticleSconet(ClasseRef classe) {
    // The tables must outlive the program's registrations.
    static std::deque<std::vector<TInfoPropriete>> tables;
    // A deque keeps its elements in place when it grows at the end. The properties hold c_str()
    // pointers into these names, and a growing vector would move short strings and leave those
    // pointers dangling.
    static std::deque<std::string> noms;
    // The prototype is cast without a check, so the class must derive from
    // TArticleDbXMLSconetDecrit.
    const auto& d = static_cast<const TArticleDbXMLSconetDecrit&>(PrototypeArticle(classe)).Description();
    std::vector<TInfoPropriete> proprietes;
    for (size_t i = 0; i < d.Colonnes.size(); ++i) {
        const TColonneSconet& c = d.Colonnes[i];
        const int32_t n = static_cast<int32_t>(i) + 1;
        switch (c.Conversion) {
        case csDate: proprietes.push_back({c.Propriete, "TDATETIME", tkFloat, nullptr, n}); break;
        case csReel: proprietes.push_back({c.Propriete, "DOUBLE", tkFloat, nullptr, n}); break;
        case csBooleen: proprietes.push_back({c.Propriete, "BOOLEAN", tkEnumeration, nullptr, n}); break;
        case csCardinal: proprietes.push_back({c.Propriete, "CARDINAL", tkInteger, nullptr, n}); break;
        case csReference:
        case csReferenceSevere: {
            std::string type = c.Cible()->nom;
            // Only the letters a to z change: 'a' is 97 and becomes 65, 'A'.
            for (char& ch : type)
                if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
            noms.push_back(type);
            proprietes.push_back({c.Propriete, noms.back().c_str(), tkClass, c.Cible(), n});
            break;
        }
        default: proprietes.push_back({c.Propriete, "STRING", tkLString, nullptr, n}); break;
        }
    }
    tables.push_back(std::move(proprietes));
    EnregistrerProprietesPubliees(classe, tables.back());
}

void TTableDbXMLSconet::IndexAJour() {
    // The article count serves as the marker: after a sort at 40 articles, a further call at 40
    // returns at once, and one at 41 sorts again.
    if (NombreArticles == articlesIndexes_) return;
    articlesIndexes_ = NombreArticles;
    for (TIndex* i : ListeIndex)
        if (i) i->TrierEnAttente();
}

// ---- the walk of a table into the school base

namespace {

// Visitor that transfers one article per call. It owns Statut, the status of the latest article,
// until Transferer takes it; Traiter returns true only when that status is an error.
class TTransfertArticle : public TCustomTraiterArticle {
public:
    explicit TTransfertArticle(TBaseDbXML& base) : base_(base) {}
    ~TTransfertArticle() override { delete Statut; }

    bool Traiter(TListeArticles&) override {
        auto* a = static_cast<TArticleDbXML*>(Article());
        if (!a) return false;
        a->BaseXML = &base_;
        // A status that is neither a warning nor an error may remain from the article before.
        delete Statut;
        // what is reported of it meanwhile names its line; no dangling article after a throw
        struct EnTransfert {
            TBaseDbXML& base;
            ~EnTransfert() { base.ArticleEnTransfert = nullptr; }
        } enTransfert{base_};
        base_.ArticleEnTransfert = a;
        Statut = a->Transferer();
        if (Statut && Statut->EstAvertissement()) {
            // A warning is reported and freed on the spot, so it never becomes the walk's result.
            // One that is not displayed leaves AvertissementCache behind, from which Transferer
            // builds a summary.
            base_.Signaler(Statut);
            if (!Statut->EstAffiche()) AvertissementCache = true;
            delete Statut;
            Statut = nullptr;
        }
        return Statut && Statut->EstErreur();
    }

    TErreurStatut* Statut = nullptr;
    bool AvertissementCache = false;

private:
    TBaseDbXML& base_;
};

} // namespace

// Transfers the articles and returns a status owned by the caller, or null. An error from the walk
// comes before the summary of hidden warnings; an abandon from ApresTransfert replaces both.
TErreurStatut* TTableDbXMLSconet::Transferer(TBaseDbXML& base) {
    // Run twice for each table, as the import base has already run it once.
    if (TErreurStatut* s = AvantTransfert(base)) base.SignalerEtLiberer(s);
    TTransfertArticle visiteur(base);
    // The index is made after AvantTransfert, so it also covers what that step adds or changes. A
    // value of 0 means that no index was created.
    const int32_t n = CreerIndexTransfert();
    Parcourir(n, visiteur);
    // The walk's last article is given back before the screens after it: their idle time collects
    // the transient articles, and the walk's destruction would then touch a freed one.
    if (visiteur.ArticleTransitoire && TArticle::EstValide(visiteur.ArticleTransitoire)) visiteur.ArticleTransitoire->Relacher();
    visiteur.ArticleTransitoire = nullptr;
    TErreurStatut* resultat = visiteur.Statut;
    // Ownership has moved to resultat; without this the visitor's destructor would delete the
    // status being returned.
    visiteur.Statut = nullptr;
    if (!resultat && visiteur.AvertissementCache)
        resultat = new TErreurStatut(
            FormaterTexte(TraduireCle("TableImporExportWarningTransfertVersVYX"), {std::string(ClassType()->nom)}), 136);
    if (TErreurStatut* s = ApresTransfert(base)) {
        // Only an abandon takes the place of the walk's result, which is then freed. Any other
        // status is reported and the result stays.
        if (s->EstAbandon()) {
            delete resultat;
            resultat = s;
        } else {
            base.SignalerEtLiberer(s);
        }
    }
    if (n > 0) SupprimerIndex(n);
    return resultat;
}

} // namespace tvl
