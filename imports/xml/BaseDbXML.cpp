/*
 * Imports XML files by staging them in a temporary object base, then transferring the staged
 * tables. Importer builds the files and tables, has LireFichiers parse the selected files in turn,
 * and calls TransfererTables once the reading succeeded and was confirmed. During a parse one
 * TDbXMLReader at a time receives the SAX events: opening a table element pushes a child reader
 * and hands it the events, and closing that element hands them back to the parent. The readers
 * share the base's trace, locator and refusal. Problems travel as heap-allocated TErreurStatut
 * objects, null meaning success, and whoever receives one must free it or pass it on.
 */
#include "imports/xml/BaseDbXML.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controls/EcranPatience.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/QzFile.h"
#include "foundation/Times.h"
#include "imports/xml/UtilitairesSax.h"
#include "objectdb/CustomTable.h"
#include "objectdb/ProprietesPubliees.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

// TTableDbXML is declared without a creator: its constructor needs an article class and a base,
// which TDefinitionTable::CreerTable supplies.
TVL_DEFINIR_CLASSE(TErreurStatut, TErreur, CreerSerialisable<TErreurStatut>)
TVL_DEFINIR_CLASSE(TArticleDbXML, TArticle, &CreerInstance<TArticleDbXML>)
TVL_DEFINIR_CLASSE(TTableDbXML, TTable)
TVL_DEFINIR_CLASSE(TBaseDbXML, TBase, &CreerInstance<TBaseDbXML>)

namespace {

const TInfoPropriete kProprietesBaseDbXML[] = {
    {"NumeroArticleTableQa", "CARDINAL", tkInteger, nullptr, TArticleDbXML::kNumeroArticleTableQa},
};

constexpr uint8_t kBoutonOKBaseDbXML = 8;

// The cast matters: bytes from 0x80 up, as in UTF-8 accented letters, would be negative in a
// signed char and pass for blanks.
bool BaseDbXMLBlanc(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Digits only, at least one.
bool BaseDbXMLChiffres(const std::string& s, size_t debut, size_t fin) {
    if (debut >= fin) return false;
    for (size_t i = debut; i < fin; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

} // namespace

// The flag makes repeated calls harmless: the properties are registered once per process.
void InitialiserBaseDbXML() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    EnregistrerProprietesPubliees(TArticleDbXML::Classe(), kProprietesBaseDbXML);
}

// ---- statuses and conversions

TErreurStatut* TErreurStatut::DepuisErreur(TErreur* erreur, uint8_t statut) {
    if (!erreur) return nullptr;
    // The original message is lost here; the status carries a generic text in its place. The
    // caller must not touch erreur after the call.
    delete erreur;
    return new TErreurStatut(TraduireCle("TErreurStatutErreurDepuisSystemeBaseDeDonnees"), statut);
}

// For "05/09/2023", a is 2 and b is 5, so the parts are 2, 2 and 4 digits long, the most that is
// accepted. Shorter parts pass too, and a two-digit year goes to the encoder as it stands. Blanks,
// signs or a third slash fail the digit test.
TDateTime TConversionBaseDbXML::ConvertirDate(const std::string& texte) {
    const size_t a = texte.find('/');
    const size_t b = a == std::string::npos ? a : texte.find('/', a + 1);
    if (b == std::string::npos || !BaseDbXMLChiffres(texte, 0, a) || !BaseDbXMLChiffres(texte, a + 1, b) ||
        !BaseDbXMLChiffres(texte, b + 1, texte.size()) || a > 2 || b - a > 3 || texte.size() - b > 5)
        return 0;
    TDateTime d = 0;
    // atoi stops at the next slash, so no substring is needed. The order is year, month, day, and
    // a date the encoder refuses gives 0 as well.
    if (!EssayerEncoderDate(std::atoi(texte.c_str() + b + 1), std::atoi(texte.c_str() + a + 1),
                            std::atoi(texte.c_str()), d))
        return 0;
    return d;
}

int32_t TConversionBaseDbXML::ConvertirEntier(const std::string& texte) {
    // Ten digits at most keep atoll far from overflow. Leading zeros count towards the ten, so an
    // eleven-character "00000000012" gives -1.
    if (!BaseDbXMLChiffres(texte, 0, texte.size()) || texte.size() > 10) return -1;
    const long long v = std::atoll(texte.c_str());
    // 2147483647 is the largest value returned; 2147483648 has ten digits too but gives -1.
    return v > 0x7FFFFFFF ? -1 : static_cast<int32_t>(v);
}

namespace {
// A decimal number with the given separator, whole text; nothing otherwise.
bool BaseDbXMLReel(const std::string& texte, char separateur, double& valeur) {
    // The number is rebuilt in c with '.' as its separator before strtod sees it: "-12,5" read
    // with ',' becomes "-12.5". Exponents, blanks and a second separator are refused, while ",5"
    // and "5," pass because one digit anywhere is enough.
    size_t i = 0;
    if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) ++i;
    const size_t debut = i;
    bool chiffres = false, virgule = false;
    std::string c = texte.substr(0, debut);
    for (; i < texte.size(); ++i) {
        if (texte[i] >= '0' && texte[i] <= '9') {
            chiffres = true;
            c += texte[i];
        } else if (texte[i] == separateur && !virgule) {
            virgule = true;
            c += '.';
        } else {
            return false;
        }
    }
    if (!chiffres) return false;
    valeur = std::strtod(c.c_str(), nullptr);
    // A string of several hundred digits overflows to infinity in strtod; it is refused here.
    // valeur has already been written by then, so callers must go by the result.
    return std::isfinite(valeur);
}
} // namespace

double TConversionBaseDbXML::ConvertirReel(const std::string& texte) {
    double v = 0;
    return BaseDbXMLReel(texte, '.', v) ? v : 0;
}

bool TConversionBaseDbXML::ConvertirBooleen(const std::string& texte) {
    double v = 0;
    // A text that reads as a number is settled here, so "0" is false and "2" is true; the word
    // comparison is for the rest.
    if (BaseDbXMLReel(texte, SeparateurDecimal, v)) return v != 0;
    std::string m = texte;
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return m == "true";
}

std::string TConversionBaseDbXML::TexteEntier(uint32_t valeur, uint32_t minimum, uint32_t maximum) {
    // With bounds 5 and 10, 3 gives "5" and 12 gives "10". Testing for 0xFFFFFFFF first keeps an
    // absent minimum from raising every value to it.
    if (minimum != 0xFFFFFFFFu && valeur < minimum) valeur = minimum;
    else if (maximum != 0xFFFFFFFFu && valeur > maximum) valeur = maximum;
    return std::to_string(valeur);
}

// Looks a row up by example: a transient article receives the key, AffecterCle says which index to
// search, and ChercherArticle compares against it. The caller releases the article returned.
// statut is written only when the key is not found, so the caller must set it to null beforehand.
TArticle* TConversionBaseDbXML::ArticleDeCle(const std::string& cle, ClasseRef classe, bool severe, TBaseDbXML& base,
                                             TErreurStatut*& statut) {
    if (cle.empty()) return nullptr;
    TTable* table = base.TableDeClasse(classe);
    if (!table) return nullptr;
    auto* a = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(table->ClasseArticle, nullptr, kIndiceArticleNul));
    int32_t index = 0;
    a->AffecterCle(cle, index);
    uint8_t resultat = 2;
    const uint32_t position = table->ChercherArticle(a, index, resultat);
    // 0 means an exact match. The position found is a rank in that index, and has to be turned
    // into a row number before the row can be referred to.
    if (resultat == 0) {
        const uint32_t numero = table->NumeroEnPosition(position, index);
        a->Relacher();
        return TArticle::CreerTransitoire(table->ClasseArticle, table, numero);
    }
    // 132 is 128 + 4, an error that is shown; 136 is 128 + 8, a warning that is shown.
    // TransfererTables stops on the first and continues after the second.
    statut = new TErreurStatut(
        FormaterTexte(TraduireCle("XmlArticleInexistant_SS"), {std::string(table->ClasseArticle->nom), cle}),
        severe ? 132 : 136);
    // The search article itself is returned, still holding the key but attached to no table.
    return a;
}

// ---- articles and files

void TArticleDbXML::DefinirIndex(TTable& table) const {
    table.CreerIndex("NumeroArticleTableQa", {{kNumeroArticleTableQa, 0, 0}}, ruiSansRegle);
}

TErreurStatut* TArticleDbXML::ChampInconnu() const {
    // 68 is 64 + 4: an error that goes to the trace without being displayed.
    return new TErreurStatut(std::string(ClassType()->nom) + ".Convertir : Champ inconnu !", 68);
}

TErreurStatut* TArticleDbXML::Convertir(int32_t, const std::string&) { return ChampInconnu(); }

// BaseXML is set by CommencerArticle; on an article created elsewhere, such as a class prototype,
// it is null and so is the result.
TTable* TArticleDbXML::TableImport(ClasseRef classe) const { return BaseXML ? BaseXML->TableDeClasse(classe) : nullptr; }

TErreurStatut* TArticleDbXML::ErreurTransfert() {
    // an article without a trace text is named by its key
    std::string trace = TexteDeTrace();
    if (trace.empty()) trace = CleTexte();
    // Being a warning, this status lets TransfererTables trace it and carry on with the next
    // table.
    return new TErreurStatut(FormaterTexte(TraduireCle("XmlErreurTransfert_SS"), {std::string(ClassType()->nom), trace}),
                             TErreurStatut::kTrace | TErreurStatut::kAvertissement);
}

// Row numbers are unique only within a table, hence the pair as key. The map is filled by
// CommencerArticle once the row exists.
int32_t TBaseDbXML::LigneArticle(const TArticle* article) const {
    if (!article) return 0;
    auto it = lignesArticles_.find({article->Table(), article->Numero()});
    return it == lignesArticles_.end() ? 0 : it->second;
}

// The trailing separator is kept: "C:\import\a.xml" gives "C:\import\". A bare file name gives an
// empty folder.
std::string TFichierXML::Dossier() const {
    const size_t p = Chemin.find_last_of("/\\");
    return p == std::string::npos ? std::string() : Chemin.substr(0, p + 1);
}

// ---- the reader

TDbXMLReader::TDbXMLReader(TBaseDbXML& base, TDbXMLReader* parent, ClasseRef classe, TTable* table)
    : base_(base), table_(table), parent_(parent) {
    // The depth starts at 1 because the parent received the opening tag of this level's element,
    // whereas the closing tag will come here.
    if (parent) {
        sax_ = parent->sax_;
        imbrication_ = 1;
        racine_ = parent->racine_;
    }
    // A child learns its element names from the prototype of its article class. The root reader
    // has no class; LireFichiers has each TFichierXML fill its associations.
    if (classe) {
        const auto& prototype = static_cast<const TArticleDbXML&>(PrototypeArticle(classe));
        prototype.DefinirAssociations(*this);
        prototype.DefinirChamps(*this);
    }
}

// Children go first, since the article of a child points to this reader's article through
// ArticleParent.
TDbXMLReader::~TDbXMLReader() {
    while (!enfants_.empty()) enfants_.pop_back();
    RendreArticle();
}

void TDbXMLReader::AjouterAssociation(const std::string& nom, int32_t genre, ClasseRef classe) {
    associations_.push_back({nom, genre, classe});
    // Children copy racine_ when they are built, so the root association has to be declared before
    // any table opens.
    if (genre == gaRacine) racine_ = nom;
}

void TDbXMLReader::DefinirChamp(int32_t colonne, const std::string& nom) {
    if (colonne < 0) return;
    if (static_cast<size_t>(colonne) >= champs_.size()) champs_.resize(static_cast<size_t>(colonne) + 1);
    champs_[static_cast<size_t>(colonne)] = nom;
}

// One root reader serves all the files of a run; without this, names declared for one file would
// still match in the next.
void TDbXMLReader::ViderDefinitions() {
    associations_.clear();
    champs_.clear();
}

const TAssociationCleBaseDbXML* TDbXMLReader::Association(const std::string& nom) const {
    for (const TAssociationCleBaseDbXML& a : associations_)
        if (a.Nom == nom) return &a;
    return nullptr;
}

int32_t TDbXMLReader::GenreNoeud(const std::string& nom) {
    // Associations win over fields when both carry the same name.
    if (const TAssociationCleBaseDbXML* a = Association(nom)) return a->Genre;
    // Column 0 is skipped: it holds the record number given by the transfer, and is never fed from
    // the file.
    for (size_t i = 1; i < champs_.size(); ++i)
        if (!champs_[i].empty() && champs_[i] == nom) return gaChamp;
    // Traced at the start and at the end of each unknown element: a hostile file has millions.
    if (!base_.GarderLigne(false)) return gaInconnu;
    // GarderLigne has already counted this line, so EcrireLigne is called directly; going through
    // Tracer would count it twice.
    if (table_)
        base_.EcrireLigne(1, FormaterTexte(TraduireCle("XmlNoeudTableInconnu_SS"), {std::string(table_->ClasseArticle->nom), nom}),
                          false);
    else
        base_.EcrireLigne(1, FormaterTexte(TraduireCle("XmlNoeudInconnu_S"), {nom}), false);
    return gaInconnu;
}

void TDbXMLReader::StartElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName,
                                const SaxAttributes& attributes) {
    TTraitementSax::StartElement(uri, localName, qualifiedName, attributes);
    TNoeudXML noeud(localName, "");
    // Attributes become children of the node, so that CommencerArticle can treat them like field
    // elements.
    for (int i = 0; i < attributes.Count(); ++i) noeud.AjouterFils(attributes.LocalName(i), attributes.Value(i));
    // Text is gathered from the last tag onwards: whatever preceded a nested element is dropped.
    texte_.clear();
    blancs_.clear();
    Dispatcher(noeud, true);
    // Counted after the dispatch, and even when the dispatch has just opened a child, for the
    // element is still open at this level. The child takes that 1 back from its parent when it
    // ends.
    if (parent_) ++imbrication_;
}

void TDbXMLReader::EndElement(const std::string& uri, const std::string& localName, const std::string& qualifiedName) {
    TTraitementSax::EndElement(uri, localName, qualifiedName);
    TDbXMLReader* cible = this;
    bool fini = false;
    if (parent_) {
        --imbrication_;
        // Zero means the element that opened this reader is closing. That name is known to the
        // parent's definitions, not to this reader's, so the parent dispatches it.
        if (imbrication_ == 0) {
            fini = true;
            cible = parent_;
            --parent_->imbrication_;
        }
    }
    // This runs before the child is erased: for a gaArticleSeul element the parent's Dispatcher
    // still has to finish the article the child holds.
    cible->Dispatcher(TNoeudXML(localName, texte_), false);
    texte_.clear();
    blancs_.clear();
    if (fini) {
        TDbXMLReader* parent = parent_;
        // The parent must be the handler again before this reader disappears, or the next event
        // would reach a freed object.
        sax_->SetContentHandler(parent);
        // The last thing done here: this reader is freed by its parent.
        auto it = std::find_if(parent->enfants_.begin(), parent->enfants_.end(),
                               [this](const std::unique_ptr<TDbXMLReader>& e) { return e.get() == this; });
        if (it != parent->enfants_.end()) parent->enfants_.erase(it);
    }
}

void TDbXMLReader::Characters(const std::string& texte) {
    // Blanks alone are indentation, unless text comes on both sides of them.
    if (std::all_of(texte.begin(), texte.end(), BaseDbXMLBlanc)) {
        // The parser may cut text into pieces: "Jean", " ", "Paul" gives "Jean Paul", while a
        // blank piece before the first text is dropped, and one after the last is discarded at the
        // next tag.
        if (!texte_.empty()) blancs_ += texte;
        return;
    }
    texte_ += blancs_;
    blancs_.clear();
    texte_ += texte;
}

// Kept in the base rather than in the reader, so that child readers and RefuserLecture can give
// the place being read.
void TDbXMLReader::SetDocumentLocator(const SaxLocator* locateur) { base_.locateur_ = locateur; }

// Opening tags create tables and articles; closing tags end articles and store fields, whose text
// is complete only then. A gaPassage element does nothing by itself: its content is matched at the
// same level.
void TDbXMLReader::Dispatcher(const TNoeudXML& noeud, bool debut) {
    const int32_t genre = GenreNoeud(noeud.Nom);
    const TAssociationCleBaseDbXML* a = Association(noeud.Nom);
    TErreurStatut* statut = nullptr;
    if (debut) {
        if (genre == gaTable || genre == gaArticleSeul) statut = OuvrirTable(noeud, genre, a ? a->ClasseArticle : nullptr);
        else if (genre == gaArticle) statut = CommencerArticle(noeud);
    } else {
        if (genre == gaArticle && article_) statut = FinirArticle();
        else if (genre == gaChamp) statut = AffecterChamp(noeud);
        else if (genre == gaArticleSeul && !enfants_.empty()) statut = enfants_.front()->FinirArticle();
        else if (genre == gaRacine && !parent_) base_.FinElementRacine(noeud.Nom);
    }
    // A status is traced if it asks for it, then freed, and the parse goes on even after an error.
    // A handler that must stop the file calls RefuserLecture.
    base_.SignalerEtLiberer(statut);
}

TErreurStatut* TDbXMLReader::OuvrirTable(const TNoeudXML& noeud, int32_t genre, ClasseRef classe) {
    TTable* table = classe ? base_.TableDeClasse(classe) : nullptr;
    // No child is opened in this case, so the elements inside are matched against the definitions
    // of the current reader.
    if (!table) {
        const std::string texte = FormaterTexte(TraduireCle("XmlTableNonOuverte_S"), {noeud.Nom});
        base_.Tracer(2, texte, false);
        return new TErreurStatut(texte, 68);
    }
    if (genre == gaTable && !parent_) base_.Tracer(0, FormaterTexte(TraduireCle("XmlLectureDonnees_S"), {noeud.Nom}), true);
    enfants_.push_back(std::make_unique<TDbXMLReader>(base_, this, classe, table));
    TDbXMLReader* enfant = enfants_.back().get();
    sax_->SetContentHandler(enfant);
    // A gaArticleSeul element is both the table and its single article, so the article starts at
    // once, from the attributes of the same node.
    return genre == gaArticleSeul ? enfant->CommencerArticle(noeud) : nullptr;
}

// Clearing the pointer makes a second call harmless; the destructor and Lire both call this
// without knowing whether an article is open.
void TDbXMLReader::RendreArticle() {
    if (!article_) return;
    article_->Relacher();
    article_ = nullptr;
}

TErreurStatut* TDbXMLReader::CommencerArticle(const TNoeudXML& noeud) {
    if (!table_) return nullptr;
    // An article element opened again inside itself: the open article ends first, checks included.
    if (article_) base_.SignalerEtLiberer(FinirArticle());
    // Created outside any table; Creer gives it its row further down, once the parent link and the
    // root are known.
    article_ = static_cast<TArticleDbXML*>(TArticle::CreerTransitoire(table_->ClasseArticle, nullptr, kIndiceArticleNul));
    article_->ArticleParent = parent_ ? parent_->article_ : nullptr;
    article_->BaseXML = &base_;
    // On a refusal the article stays current without a row, and its attributes are not read. Later
    // fields are still converted, but AffecterChamp does not store them.
    if (TErreurStatut* s = article_->LierAuParent()) return s;
    article_->AffecterRacine(racine_);
    if (TErreur* e = article_->Creer(table_)) return TErreurStatut::DepuisErreur(e, TErreurStatut::kErreur);
    // The row number exists only after Creer. The line is copied because the locator is dropped at
    // the end of the file.
    if (base_.locateur_) base_.lignesArticles_[{table_, article_->Numero()}] = base_.locateur_->Line();
    for (int32_t i = 0; i < noeud.NombreFils(); ++i) {
        const TNoeudXML& attribut = *noeud.Fils(i);
        if (GenreNoeud(attribut.Nom) == gaChamp)
            base_.SignalerEtLiberer(AffecterChamp(attribut));
        else if (base_.GarderLigne(false))
            base_.EcrireLigne(1, FormaterTexte(TraduireCle("XmlAttributNonGere_S"), {attribut.Nom}), false);
    }
    return nullptr;
}

TErreurStatut* TDbXMLReader::AffecterChamp(const TNoeudXML& noeud) {
    int32_t colonne = -1;
    // The search does not stop at the first match: if two columns share a name, the last one
    // receives the value.
    for (size_t i = 1; i < champs_.size(); ++i)
        if (!champs_[i].empty() && champs_[i] == noeud.Nom) colonne = static_cast<int32_t>(i);
    if (colonne < 0) {
        if (base_.GarderLigne(false))
            base_.EcrireLigne(1, FormaterTexte(TraduireCle("XmlChampSansCorrespondant_S"), {noeud.Nom}), false);
        return nullptr;
    }
    // A field element met outside any article is ignored.
    if (!article_) return nullptr;
    if (TErreurStatut* s = article_->Convertir(colonne, noeud.Valeur)) return s;
    // An article its parent refused has no row: its fields stay in it.
    if (article_->Table() != table_) return nullptr;
    // The row is updated after each field, so a file refused halfway leaves the values already
    // read in the tables.
    if (TErreur* e = article_->Modifier()) return TErreurStatut::DepuisErreur(e, TErreurStatut::kErreur);
    return nullptr;
}

TErreurStatut* TDbXMLReader::FinirArticle() {
    // Terminer needs the article still open, so its checks come before the release. With no
    // current article the result is null, which makes a repeated call harmless.
    TErreurStatut* s = article_ ? article_->Terminer() : nullptr;
    RendreArticle();
    return s;
}

// Parses one file with this root reader, whose associations must already be set. The parser lives
// for this call alone, so everything that points to it or into it is reset before returning.
TErreurStatut* TDbXMLReader::Lire(const std::string& chemin, const std::string& /*nomSchema*/) {
    std::string texteErreur;
    std::unique_ptr<SaxReader> sax;
    TUtilitairesSAX::ObtenirLecteur(TUtilitairesSAX::kVendeur, texteErreur, sax);
    base_.DateFichier = TFile::DateModification(chemin);
    if (!sax) return new TErreurStatut(texteErreur, TErreurStatut::kErreur);
    TGestionnaireErreurSax erreurs;
    sax->SetErrorHandler(&erreurs);
    TFichePatience* fenetre = base_.FenetreAttente();
    if (fenetre) {
        fenetre->DefinirPourcentage(0);
        fenetre->DefinirTexte(FormaterTexte(TraduireCle("XmlOuvertureFichier_S"), {TUtilitairesSAX::NomSeul(chemin)}));
        fenetre->DefinirTexte(FormaterTexte(TraduireCle("XmlLectureFichier_S"), {TUtilitairesSAX::NomSeul(chemin)}));
    }
    // One pass: the gauge follows the bytes read, not a count of the nodes made beforehand.
    sax->SetProgress([](void* base, int64_t lus, int64_t taille) { static_cast<TBaseDbXML*>(base)->Progresser(lus, taille); },
                     &base_);
    sax_ = sax.get();
    sax->SetContentHandler(this);
    TErreurStatut* statut = nullptr;
    // Both are needed by RefuserLecture: an earlier file's refusal must not be taken for this
    // one's, and the message names the file being read.
    base_.refus_.reset();
    base_.cheminLu_ = chemin;
    try {
        // Parse returning false means the parser itself rejected the file. A refusal made by a
        // handler is found in refus_, stored before the exception that ended the parse.
        if (!sax->Parse(chemin))
            statut = new TErreurStatut(TUtilitairesSAX::MessageRefus(chemin, sax->LastError()), TErreurStatut::kErreur);
        else if (base_.refus_)
            statut = base_.refus_.release();
    } catch (const std::exception&) {
        // An exception from a handler becomes an error status, so the cleanup below still runs.
        statut = new TErreurStatut(FormaterTexte(TraduireCle("XmlFichierCorrompu_S"), {TUtilitairesSAX::NomSeul(chemin)}),
                                   TErreurStatut::kErreur);
    }
    // The caller owns the status and frees it: the collector must not take it at an idle (the wait
    // window turns the loop) before that.
    if (statut) statut->Desenregistrer();
    // Levels left open by a refusal are closed: their articles go back, none stays current.
    enfants_.clear();
    RendreArticle();
    // erreurs is declared after sax and so is destroyed before it; the parser must not keep a
    // pointer to it.
    sax->SetErrorHandler(nullptr);
    sax->SetContentHandler(nullptr);
    sax_ = nullptr;
    base_.locateur_ = nullptr;
    base_.refus_.reset();
    if (!statut && fenetre) fenetre->DefinirPourcentage(100);
    return statut;
}

// ---- the import base

TBaseDbXML::TBaseDbXML() = default;

TBaseDbXML::~TBaseDbXML() = default;

TErreur* TBaseDbXML::NouvelleTable(ClasseRef classeArticle, TTable*& table) {
    // Lets each article class have its own table class. The first definition for the class wins,
    // and a class without one gets the standard table.
    for (TDefinitionTable& d : definitions_)
        if (d.ClasseArticle == classeArticle && d.CreerTable) return d.CreerTable(classeArticle, this, table);
    return TBase::NouvelleTable(classeArticle, table);
}

void TBaseDbXML::CreerFichiersEtTables() {
    std::vector<std::function<std::unique_ptr<TFichierXML>()>> classes;
    // The subclass supplies factories, so each run gets fresh file objects; Importer empties
    // Fichiers at the end.
    DefinirFichiers(classes);
    for (auto& c : classes) Fichiers.push_back(c());
    DefinirTables(definitions_);
    // AdapterDefinition gets its chance before any table exists, since a definition changed later
    // would have no effect.
    for (TDefinitionTable& d : definitions_) AdapterDefinition(d);
    for (const TDefinitionTable& d : definitions_)
        if (TErreur* e = CreerTable(d.ClasseArticle)) delete e;
    // Cleared last: NouvelleTable searches the definitions while the tables are being created.
    definitions_.clear();
}

void TBaseDbXML::Tracer(int32_t genre, const std::string& texte, bool afficher) {
    if (GarderLigne(afficher)) EcrireLigne(genre, texte, afficher);
}

// This is not a plain test, as it counts the line. Call it once per line, and follow a true result
// with EcrireLigne.
bool TBaseDbXML::GarderLigne(bool afficher) {
    if (!AvecTraces) return false;
    // Outside the reading of a file, as during the transfer, lines are not bounded.
    if (!traceFichier_) return true;
    if (gardeesFichier_ < kLignesTraceParFichier) {
        ++gardeesFichier_;
        return true;
    }
    ++omisesFichier_;
    omiseAffichee_ = omiseAffichee_ || afficher;
    return false;
}

void TBaseDbXML::EcrireLigne(int32_t genre, const std::string& texte, bool afficher) {
    const std::string ligne = (genre == 1 ? "WARNING : " : genre == 2 ? "ERREUR : " : "") + texte;
    lignes_.push_back(ligne);
    // A text equal to the last one displayed is not displayed again, though it still enters the
    // trace. Empty texts always pass, as they serve as spacing.
    if (afficher && (texte != derniereAffichee_ || texte.empty())) {
        derniereAffichee_ = texte;
        Afficher(ligne);
    }
}

void TBaseDbXML::CommencerTraceFichier() {
    traceFichier_ = true;
    gardeesFichier_ = 0;
    omisesFichier_ = 0;
    omiseAffichee_ = false;
}

void TBaseDbXML::FinirTraceFichier() {
    // Lifted first, so that the closing line is not itself held back by the bound. With 5003
    // lines, 5000 are kept and the closing line reports 3; it is displayed if one of those 3 was
    // meant to be.
    traceFichier_ = false;
    if (omisesFichier_ > 0)
        Tracer(1, FormaterTexte(TraduireCle("XmlTraceLignesOmises_D"), {omisesFichier_}), omiseAffichee_);
    omisesFichier_ = 0;
}

void TBaseDbXML::Afficher(const std::string& ligne) {
    if (TFichePatience* f = FenetreAttente()) f->AjouterTrace(ligne + "\n");
}

void TBaseDbXML::Signaler(const TErreurStatut* statut) {
    if (!statut || !statut->EstTrace()) return;
    // The error bit wins over the warning bit: 132 is traced as a displayed error, 72 as a warning
    // that is not displayed.
    Tracer(statut->EstErreur() ? 2 : statut->EstAvertissement() ? 1 : 0, statut->GetMessage(), statut->EstAffiche());
}

void TBaseDbXML::SignalerEtLiberer(TErreurStatut* statut) {
    Signaler(statut);
    delete statut;
}

void TBaseDbXML::RefuserLecture(const std::string& raison) {
    // Stored before the throw, since the exception carries nothing: Lire returns this status to
    // its caller. Line and column are 0 when there is no locator.
    refus_ = std::make_unique<TErreurStatut>(
        FormaterTexte(TraduireCle("XmlFichierCorrompuPlace_SDDS"),
                      {TUtilitairesSAX::NomSeul(cheminLu_), int64_t{locateur_ ? locateur_->Line() : 0},
                       int64_t{locateur_ ? locateur_->Column() : 0}, raison}),
        TErreurStatut::kErreur);
    throw SaxStop{};
}

void TBaseDbXML::EcarterArticle(const TArticle& article, const std::string& texte) {
    // The row identifies the article, so it must have been created first. TransfererTables does
    // not consult this set; a table's Transferer asks EstEcarte.
    ecartes_.insert({article.Table(), article.Numero()});
    Tracer(1, texte, true);
}

bool TBaseDbXML::EstEcarte(const TArticle& article) const { return ecartes_.count({article.Table(), article.Numero()}) != 0; }

void TBaseDbXML::Progresser(int64_t lus, int64_t taille) {
    if (TFichePatience* f = FenetreAttente())
        f->DefinirPourcentage(taille > 0 ? static_cast<int32_t>(std::min<int64_t>(100, lus * 100 / taille)) : 100);
}

TTable* TBaseDbXML::TableDeClasse(ClasseRef classe) const { return TBase::TableDeClasse(classe); }

TFichierXML* TBaseDbXML::FichierDeRacine(const std::string& nom) const {
    auto egal = [](const std::string& a, const std::string& b) {
        // The sizes are compared first because std::equal reads as many characters of b as a has.
        // Case is ignored byte by byte.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& f : Fichiers)
        if (egal(f->NomRacine, nom)) return f.get();
    return nullptr;
}

TErreurStatut* TBaseDbXML::LireFichiers(bool& abandon) {
    // Stays true if the choice of files is declined, which is how the caller tells that from a
    // successful reading: both return null.
    abandon = true;
    std::string dossier;
    LireDossier(dossier);
    if (!ChoisirFichiers(Fichiers, dossier)) {
        FinLecture();
        return nullptr;
    }
    TDbXMLReader racine(*this, nullptr, nullptr, nullptr);
    abandon = false;
    TFichePatience* fenetre = FenetreAttente();
    if (fenetre) fenetre->Show();
    TErreurStatut* statut = nullptr;
    for (const auto& f : Fichiers) {
        // The first file that fails ends the reading; the files after it are not opened.
        if (statut) break;
        if (!f->Selectionne) continue;
        if (!QFileInfo::exists(QString::fromUtf8(win::NativePath(f->Chemin)))) {
            if (fenetre) fenetre->DefinirTexte(TraduireCle("XmlImportTermine"));
            return new TErreurStatut(FormaterTexte(TraduireCle("XmlFichierInexistant_S"), {f->Chemin}), TErreurStatut::kErreur);
        }
        if (fenetre) fenetre->DefinirTexte(TUtilitairesSAX::NomSeul(f->Chemin));
        // Overwritten at each file, so the folder handed to EcrireDossier is that of the last one
        // read.
        dossier = f->Dossier();
        racine.ViderDefinitions();
        f->DefinirAssociations(racine);
        CommencerTraceFichier();
        Tracer(0, FormaterTexte(TraduireCle("XmlImportationFichier_S"), {f->Chemin}), true);
        statut = racine.Lire(f->Chemin, f->NomSchema);
        // Called before the status is examined, so the count of omitted lines is written even for
        // a refused file.
        FinirTraceFichier();
        // An abandon is not an error: its status is freed, and the caller learns of it through the
        // flag alone.
        if (statut && statut->EstAbandon()) {
            abandon = true;
            delete statut;
            if (fenetre) fenetre->DefinirTexte(TraduireCle("XmlImportTermine"));
            return nullptr;
        }
    }
    if (fenetre) fenetre->DefinirTexte(TraduireCle("XmlImportTermine"));
    EcrireDossier(dossier);
    FinLecture();
    return statut;
}

bool TBaseDbXML::Exclue(ClasseRef classeTable) const {
    // When TablesRetenues is set, TablesExclues is ignored altogether; a list that is set but
    // empty excludes every table.
    if (TablesRetenues) return std::find(TablesRetenues->begin(), TablesRetenues->end(), classeTable) == TablesRetenues->end();
    return std::find(TablesExclues.begin(), TablesExclues.end(), classeTable) != TablesExclues.end();
}

TErreurStatut* TBaseDbXML::TransfererTables() {
    if (TErreurStatut* s = VerifierAvantTransfert()) return s;
    for (TTable* t : Tables) {
        auto* table = dynamic_cast<TTableDbXML*>(t);
        if (!table || Exclue(table->ClassType())) continue;
        TErreurStatut* s = table->AvantTransfert(*this);
        // Transferer runs only if AvantTransfert returned no status; even a warning from it skips
        // the table.
        if (!s) s = table->Transferer(*this);
        // An error or an abandon stops the transfer and passes to the caller, who frees it. Other
        // statuses are traced and freed below.
        if (s && (s->EstErreur() || s->EstAbandon())) return s;
        SignalerEtLiberer(s);
    }
    return ApresTransfertTables();
}

void TBaseDbXML::Importer(bool& abandon) {
    if (!PeutImporter()) return;
    CreerFichiersEtTables();
    for (TTable* t : Tables) t->SetEtat(EI_EnChargement);
    TErreurStatut* statut = LireFichiers(abandon);
    // Restored whatever the outcome of the reading, so the tables are never left in the loading
    // state.
    for (TTable* t : Tables) t->SetEtat(EI_Valide);
    TFichePatience* fenetre = FenetreAttente();
    if (!abandon && !statut) {
        if (fenetre) fenetre->hide();
        if (ConfirmerTransfert()) {
            statut = TransfererTables();
            // FinImport is reached only after a transfer that returned no status.
            if (!statut) statut = FinImport();
        } else {
            abandon = true;
        }
    }
    Fichiers.clear();
    if (statut) {
        Signaler(statut);
        // Copied now because the message box needs the text after the status is freed.
        const std::string message = statut->GetMessage();
        // Freed before the box: a status left to the collector is freed by the idle of the box's
        // own loop, and freeing it again after the box would crash.
        delete statut;
        statut = nullptr;
        if (AvecTraces) {
            Tracer(0, "", true);
            Tracer(2, TraduireCle("ImportExportTraitementEnEchec"), true);
        } else {
            if (fenetre) fenetre->hide();
            AfficherMessage(true, message, TraduireCle("ImportExportTraitementEnEchec"), gmInformation, kBoutonOKBaseDbXML);
        }
    } else {
        Tracer(0, "", true);
        Tracer(0, TraduireCle("ImportExportTraitementOK"), true);
    }
    // Hidden before the confirmation: shown again, or its wait for "Fermer" would end at once.
    if (fenetre && AvecTraces && !abandon) {
        fenetre->Show();
        fenetre->Terminer();
    }
    if (fenetre) fenetre->hide();
}

} // namespace tvl
