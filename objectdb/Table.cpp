/*
 * Keeps a table of articles and its indexes in step through creation, copying, writing, deletion
 * and lookup. A write goes through AssignerLigne, which finds the changed columns, tests
 * duplicates, takes the line out of the indexes, copies the values and puts it back. A deletion
 * handles the rows that refer to the line first and frees the line last. A line counts from 0, an
 * article number is that line plus 1, and kIndiceArticleNul stands for none. After a refused
 * duplicate, deletion or index lookup, DerniereErreur holds a negative code.
 */
#include "objectdb/Table.h"

#include "foundation/ArrayInstances.h"
#include "objectdb/Article.h"
#include "objectdb/ChampReference.h"
#include "objectdb/FabriqueArticles.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Referentiel.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TTable, TCustomTable)

TTable::TTable(ClasseRef classeArticle, TBase* base) : TCustomTable(classeArticle, base) {}

TErreur* TTable::Creer(ClasseRef classeArticle, TBase* base, TTable*& table) {
    return Achever(new TTable(classeArticle, base), table);
}

// Takes ownership of t: a column failure deletes it and leaves table null. The count taken last
// separates the indexes of the class from those added later.
TErreur* TTable::Achever(TTable* t, TTable*& table) {
    table = nullptr;
    if (TErreur* e = t->CreerChamps()) {
        delete t;
        return e;
    }
    t->Fabrique = std::make_unique<TFabriqueArticles>(t);
    t->InitialiserIndex();
    t->NombreIndexInitiaux = static_cast<int32_t>(t->ListeIndex.size());
    table = t;
    return nullptr;
}

TTable* TTable::CreerVierge(ClasseRef classeArticle, TBase* base) { return new TTable(classeArticle, base); }

void TTable::CopierStructure(const TTable& source, TBase* baseSource) {
    TParametreAssignationChamp p(baseSource, Base, const_cast<TTable*>(&source), this);
    AssignerStructure(source, p);
    Fabrique = std::make_unique<TFabriqueArticles>(this);
    for (TIndex* i : source.ListeIndex) {
        // An empty slot is copied too: with [Index0, null, B], dropping the null would move B from
        // number 2 to 1.
        if (!i) {
            ListeIndex.push_back(nullptr);
            continue;
        }
        auto* c = new TIndex(i->Nom, nullptr, {}, ruiSansRegle);
        c->Assigner(*i, this);
        ListeIndex.push_back(c);
    }
    NumeroIndex0 = source.NumeroIndex0;
    Etat = source.Etat;
    NombreIndexInitiaux = source.NombreIndexInitiaux;
    TReferentiel::EnregistrerTable(this);
}

XmlElement TTable::EcrireXML(XmlElement& parent, int options) {
    XmlElement e = TCustomTable::EcrireXML(parent, options);
    if (options == 1) {
        // Starts at 1 to leave out Index0, and stops at NombreIndexInitiaux, so an index added
        // later at the end is not written.
        for (int32_t n = 1; n < NombreIndexInitiaux; ++n)
            if (TIndex* i = Index(n)) i->EcrireXML(e, 1);
    } else if (options == 2) {
        struct TSaveArticleToXMLNode : TCustomTraiterArticle {
            XmlElement* noeud;
            int mode;
            bool Traiter(TListeArticles&) override {
                if (TArticle* a = Article()) a->EcrireXML(*noeud, mode);
                return false;
            }
        } visiteur;
        visiteur.noeud = &e;
        visiteur.mode = options;
        Parcourir(NumeroIndex0, visiteur);
    }
    return e;
}

TTable::~TTable() {
    Etat = EI_Detruite;
    Fabrique.reset();
    for (TIndex* i : ListeIndex) delete i;
    ListeIndex.clear();
}

// Index0 must be created first: on an empty list it takes slot 0, and TesterDoublons skips that
// slot because Index0 has no key and no uniqueness rule.
void TTable::InitialiserIndex() {
    NumeroIndex0 = CreerIndex("Index0", {}, ruiSansRegle);
    PrototypeArticle(ClasseArticle).DefinirIndex(*this);
}

// Returns the slot of the new index, -1 when the name is taken, or kIndiceArticleNul cast to a
// signed integer when the key names an unknown column.
int32_t TTable::CreerIndex(const std::string& nom, std::initializer_list<TypeDefinitionChampIndex> cle,
                           TypeRegleUnicite regle) {
    for (TIndex* i : ListeIndex)
        if (i && ComparerTextes(i->Nom, nom) == 0) return -1;
    for (const auto& d : cle)
        if (d.NumeroChamp < 0 || d.NumeroChamp >= NombreChamps()) return static_cast<int32_t>(kIndiceArticleNul);
    auto* index = new TIndex(nom, this, cle, regle);
    // The first freed slot is reused: [Index0, null, B] gives number 1. Without a free slot the
    // list grows.
    for (size_t n = 0; n < ListeIndex.size(); ++n)
        if (!ListeIndex[n]) {
            ListeIndex[n] = index;
            return static_cast<int32_t>(n);
        }
    ListeIndex.push_back(index);
    return static_cast<int32_t>(ListeIndex.size() - 1);
}

void TTable::SupprimerIndex(int32_t n) {
    if (TIndex* i = Index(n)) {
        // The slot is emptied, not erased, so the numbers of the other indexes hold. This comes
        // before the delete so that Index no longer hands out the dying object.
        ListeIndex[static_cast<size_t>(n)] = nullptr;
        delete i;
    }
}

TIndex* TTable::Index(int32_t n) const {
    return n >= 0 && static_cast<size_t>(n) < ListeIndex.size() ? ListeIndex[static_cast<size_t>(n)] : nullptr;
}

// Etat changes only after each index has reached the state; the first that does not sets -5 and
// ends the loop.
void TTable::SetEtat(TypeEtatInstance etat) {
    if (etat == Etat) return;
    for (TIndex* i : ListeIndex) {
        if (!i) continue;
        i->SetEtat(etat);
        if (i->Etat != etat) {
            DerniereErreur = -5;
            return;
        }
    }
    Etat = etat;
}

uint32_t TTable::AjouterArticle(TArticle* article) {
    article->DetacherReference();
    uint32_t ligne = kIndiceArticleNul;
    if (!AssignerLigne(article, ligne)) return kIndiceArticleNul;
    article->AffecterLigne(this, ligne + 1);
    return ligne + 1;
}

// ligne is both input and output: kIndiceArticleNul asks for a new line, and another value
// overwrites that line. Rewriting identical values returns true without events or index work.
bool TTable::AssignerLigne(TArticle* article, uint32_t& ligne) {
    const bool nouvelle = ligne == kIndiceArticleNul;
    TCustomTable& source = *article->TableLigne;
    TypeEnsembleChamps modifies;
    for (int32_t i = 0; i < NombreChamps() && i <= 255; ++i) {
        if (nouvelle) {
            modifies.set(static_cast<size_t>(i));
            continue;
        }
        const int c = Champ(i)->ComparerLigne(*source.Champ(i), article->Ligne, ligne, 0);
        if (c == -1 || c == 1) modifies.set(static_cast<size_t>(i));
    }
    if (modifies.none()) return true;
    // The test runs before anything is written, so a duplicate leaves the table as it was. It is
    // skipped while loading.
    if (Etat != EI_EnChargement && TesterDoublons(article, modifies)) {
        DerniereErreur = -2;
        return false;
    }
    if (nouvelle) {
        if (!AllouerLigne(ligne)) return false;
    } else {
        // The line leaves the indexes while its columns still hold the old values; after the copy,
        // a search by key would look for it in the wrong place.
        RetirerDesIndex(ligne, modifies, false);
    }
    Notifier(EvenementAvantEcriture, article);
    for (int32_t i = 0; i < NombreChamps() && i <= 255; ++i) {
        if (!modifies.test(static_cast<size_t>(i)) || Champ(i)->EstCalcule()) continue;
        Champ(i)->Desindexer(ligne, false);
        Champ(i)->CopierLigne(*source.Champ(i), article->Ligne, ligne);
        Champ(i)->Indexer(ligne);
    }
    const bool resultat = InsererDansIndex(ligne, modifies, nouvelle);
    if (!resultat && nouvelle) {
        // Une ligne neuve refusée par un index ne reste pas hors de tout index : elle est libérée.
        for (TCustomChamp* c : Champs) c->Desindexer(ligne, true);
        const int32_t erreur = DerniereErreur;
        SupprimerLigne(ligne + 1);
        DerniereErreur = erreur;
        ligne = kIndiceArticleNul;
    }
    Notifier(EvenementApresEcriture, article);
    return resultat;
}

bool TTable::TesterDoublons(TArticle* article, const TypeEnsembleChamps& modifies) {
    for (size_t n = 1; n < ListeIndex.size(); ++n)
        if (ListeIndex[n] && ListeIndex[n]->TesterDoublon(article, modifies)) return true;
    return false;
}

bool TTable::InsererDansIndex(uint32_t ligne, const TypeEnsembleChamps& modifies, bool nouvelle) {
    for (size_t n = 0; n < ListeIndex.size(); ++n) {
        if (!ListeIndex[n] || ListeIndex[n]->InsererLigne(ligne, modifies, nouvelle, false)) continue;
        // Undoes the slots already done: a refusal by slot 2 takes the line back out of 0 and 1.
        for (size_t m = 0; m < n; ++m)
            if (ListeIndex[m]) ListeIndex[m]->RetirerLigne(ligne, modifies, nouvelle);
        DerniereErreur = -3;
        return false;
    }
    return true;
}

void TTable::RetirerDesIndex(uint32_t ligne, const TypeEnsembleChamps& modifies, bool suppression) {
    for (TIndex* i : ListeIndex)
        if (i) i->RetirerLigne(ligne, modifies, suppression);
}

namespace {
// Les lignes dont la suppression est en cours : un cycle de règles en cascade revient sur elles et
// s'y arrête, la suppression en cours les emportera.
thread_local std::vector<std::pair<const TCustomTable*, uint32_t>> enSuppression;
} // namespace

// A nested call for a line already being deleted on this thread returns true at once. If A3 and B5
// refer to each other with cascade rules, deleting A3 deletes B5, whose cascade meets A3 again and
// stops; the outer call then finishes A3.
bool TTable::SupprimerArticle(TArticle* article) {
    const uint32_t ligne = article->Nature == NA_Transitoire ? kIndiceArticleNul : article->Ligne;
    if (!LigneExiste(ligne)) {
        DerniereErreur = -1;
        return false;
    }
    const std::pair<const TCustomTable*, uint32_t> cle(this, ligne);
    for (const auto& e : enSuppression)
        if (e == cle) return true;
    enSuppression.push_back(cle);
    const bool resultat = SupprimerLigneEtReferencants(article, ligne);
    std::erase(enSuppression, cle);
    return resultat;
}

bool TTable::SupprimerLigneEtReferencants(TArticle* article, uint32_t ligne) {
    if (TErreur* e = article->TesterSuppression()) {
        delete e;
        DerniereErreur = -6;
        return false;
    }
    Notifier(EvenementAvantSuppression, article);
    // Referring rows are handled while the line still exists; if that fails, the line stays and
    // the caller gets -6.
    if (!SupprimerReferencants(ligne)) {
        DerniereErreur = -6;
        return false;
    }
    // Une cascade a pu supprimer la ligne elle-même (cycle de références).
    if (!LigneExiste(ligne)) {
        Notifier(EvenementApresSuppression, nullptr);
        return true;
    }
    // Columns and indexes let go of the line before it is freed. The empty set goes with
    // suppression at true: the whole line is leaving.
    for (TCustomChamp* c : Champs) c->Desindexer(ligne, true);
    RetirerDesIndex(ligne, {}, true);
    if (TTableDeTransitoires* tt = TGestionnaireTablesTransitoires::TableExistante(ClasseArticle))
        tt->AnnulerReferences(ligne, this);
    const bool resultat = TCustomTable::SupprimerLigne(ligne + 1);
    if (resultat)
        Fabrique->InvaliderLigne(ligne);
    else
        DerniereErreur = -6;
    Notifier(EvenementApresSuppression, nullptr);
    return resultat;
}

bool TTable::Supprimer(uint32_t numero) {
    if (numero == 0 || !LigneExiste(numero - 1)) {
        DerniereErreur = -1;
        return false;
    }
    return SupprimerArticle(ArticleDeNumero(numero));
}

std::string TTable::TexteErreur() const {
    switch (DerniereErreur) {
    case -2: return "Table : Création d'un doublon";
    case -3: return "Table : Erreur sur indexation";
    case -4: return "Table : Index non existant";
    case -5: return "Table : Echec dans le tri des articles selon index";
    default: return TCustomTable::TexteErreur();
    }
}

void TTable::Verifier(uint8_t options, TErreur*& erreur) {
    TVerifierArticle v(options, erreur);
    Parcourir(NumeroIndex0, v);
    erreur = v.Erreur;
}

TArticle* TTable::ArticleDeNumero(uint32_t numero, bool transitoire) {
    if (transitoire) return TArticle::CreerTransitoire(ClasseArticle, this, numero);
    return Fabrique->ArticleDeLigne(numero - 1);
}

TArticle* TTable::ArticleDansIndex(int32_t n, uint32_t position, bool transitoire) {
    TIndex* i = Index(n);
    if (!i) {
        DerniereErreur = -4;
        return nullptr;
    }
    const uint32_t ligne = i->LigneEnPosition(position);
    if (ligne >= kIndiceArticleNul) {
        DerniereErreur = -1;
        return nullptr;
    }
    TArticle* a = ArticleDeNumero(ligne + 1, transitoire);
    if (a) a->PositionIndex = position;
    return a;
}

// The value returned is a position in index n, not a line or an article number. resultat is 2 when
// the index does not exist, otherwise whatever Chercher answers.
uint32_t TTable::ChercherArticle(TArticle* article, int32_t n, uint8_t& resultat) {
    TIndex* i = Index(n);
    if (!i) {
        DerniereErreur = -4;
        resultat = 2;
        return kIndiceArticleNul;
    }
    uint32_t position;
    bool trouvee;
    resultat = i->Chercher(article, position, trouvee);
    return position;
}

uint32_t TTable::NumeroEnPosition(uint32_t position, int32_t n) {
    if (position < 1 || position > 0x7FFFFFFE) {
        DerniereErreur = -1;
        return kIndiceArticleNul;
    }
    TIndex* i = Index(n);
    if (!i) {
        DerniereErreur = -4;
        return kIndiceArticleNul;
    }
    const uint32_t ligne = i->LigneEnPosition(position);
    return ligne == kIndiceArticleNul ? ligne : ligne + 1;
}

std::unique_ptr<TListeArticles> TTable::ListeArticles(int32_t n) {
    TIndex* i = Index(n);
    if (!i) {
        DerniereErreur = -4;
        return nullptr;
    }
    return i->ListeArticles();
}

bool TTable::Parcourir(int32_t n, TCustomTraiterArticle& visiteur) {
    std::unique_ptr<TListeArticles> liste = ListeArticles(n);
    return liste && liste->Parcourir(visiteur);
}

// An unknown column, or one that is not a reference, gives an empty list and not null, unlike
// ListeArticles with an unknown index.
std::unique_ptr<TListeArticles> TTable::ListeReferencants(const TypeReferenceArticle& r, int32_t numeroChamp,
                                                          TCustomFiltreArticle* filtre) {
    auto* c = numeroChamp >= 0 && numeroChamp < NombreChamps() ? dynamic_cast<TChampReference*>(Champ(numeroChamp)) : nullptr;
    if (!c) return std::make_unique<TListeArticles>();
    return c->ListerReferencants(r, filtre);
}

void TTable::CreerArticlesParDefaut() { PrototypeArticle(ClasseArticle).CreerArticlesParDefaut(*this); }

} // namespace tvl
