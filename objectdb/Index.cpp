#include "objectdb/Index.h"

#include "objectdb/Article.h"
#include "objectdb/ChampReference.h"
#include "objectdb/CustomTable.h"
#include "objectdb/InfosAcces.h"
#include "objectdb/ListeArticles.h"
#include "objectdb/Table.h"
#include "platform/xml/XmlDocument.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TIndex, TCustomTracable)
TVL_DEFINIR_CLASSE(TIndexReferences, TIndex)

TIndex::TIndex(const std::string& nom, TCustomTable* table, std::initializer_list<TypeDefinitionChampIndex> cle,
               TypeRegleUnicite regle)
    : Nom(nom), Table(table) {
    if (!table) return;
    RegleUnicite = regle;
    for (const auto& d : cle) AjouterChamp(d.NumeroChamp, d.Sens, d.Mode);
    // Les lignes déjà là attendent leur place.
    if (auto* t = dynamic_cast<TTable*>(table); t && t->Index(0)) {
        for (uint32_t p = 1; p <= t->NombreArticles; ++p) {
            const uint32_t n = t->NumeroEnPosition(p, 0);
            if (n != kIndiceArticleNul) LignesATrier.Ajouter(n - 1);
        }
    }
    if (RegleUnicite != ruiSansRegle) TrierEnAttente();
}

TIndex::~TIndex() { Etat = EI_Detruite; }

void TIndex::AjouterChamp(int32_t numero, uint8_t sens, int32_t mode) {
    Champs.push_back({Table->Champ(numero), numero, sens, mode});
    if (numero >= 0 && numero <= 255) ChampsConcernes.set(static_cast<size_t>(numero));
    ++NombreChamps;
}

void TIndex::Assigner(const TIndex& source, TCustomTable* cible) {
    Nom = source.Nom;
    Etat = source.Etat;
    RegleUnicite = source.RegleUnicite;
    ChampsConcernes = source.ChampsConcernes;
    Table = cible;
    Champs.clear();
    for (const TypeChampIndex& c : source.Champs) Champs.push_back({cible->Champ(c.NumeroChamp), c.NumeroChamp, c.Sens, c.Mode});
    NombreChamps = source.NombreChamps;
    LignesTriees.Assigner(source.LignesTriees);
    LignesATrier.Assigner(source.LignesATrier);
}

// ---- Lignes rangées

size_t TLignesTriees::Bloc(int32_t p) const {
    const size_t n = blocs_.size();
    if (dernier_ < n && p >= debuts_[dernier_] && p < debuts_[dernier_] + static_cast<int32_t>(blocs_[dernier_].size()))
        return dernier_;
    const auto it = std::upper_bound(debuts_.begin(), debuts_.end(), p);
    dernier_ = it == debuts_.begin() ? 0 : static_cast<size_t>(it - debuts_.begin()) - 1;
    return dernier_;
}

void TLignesTriees::Inserer(uint32_t valeur, int32_t position) {
    const int32_t p = position - 1;
    // La capacité suit la règle du tableau d'indices : par pas entiers.
    if (nombre_ == capacite_) capacite_ += kPas;
    if (blocs_.empty()) {
        blocs_.emplace_back().reserve(kBloc);
        debuts_.push_back(0);
    }
    size_t b = p == nombre_ ? blocs_.size() - 1 : Bloc(p);
    // Parmi deux blocs, la fin de l'un vaut le début du suivant : on remplit le premier.
    std::vector<uint32_t>& bloc = blocs_[b];
    bloc.insert(bloc.begin() + (p - debuts_[b]), valeur);
    for (size_t i = b + 1; i < debuts_.size(); ++i) ++debuts_[i];
    ++nombre_;
    if (bloc.size() >= 2 * kBloc) {
        std::vector<uint32_t> moitie(bloc.begin() + kBloc, bloc.end());
        bloc.resize(kBloc);
        blocs_.insert(blocs_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(moitie));
        debuts_.insert(debuts_.begin() + static_cast<std::ptrdiff_t>(b) + 1, debuts_[b] + static_cast<int32_t>(kBloc));
    }
}

void TLignesTriees::SupprimerPosition(int32_t position) {
    const int32_t p = position - 1;
    const size_t b = Bloc(p);
    std::vector<uint32_t>& bloc = blocs_[b];
    bloc.erase(bloc.begin() + (p - debuts_[b]));
    for (size_t i = b + 1; i < debuts_.size(); ++i) --debuts_[i];
    --nombre_;
    if (bloc.empty()) {
        blocs_.erase(blocs_.begin() + static_cast<std::ptrdiff_t>(b));
        debuts_.erase(debuts_.begin() + static_cast<std::ptrdiff_t>(b));
        dernier_ = 0;
    }
    if (capacite_ - kPas == nombre_) capacite_ = nombre_;
}

void TLignesTriees::Vider() {
    blocs_.clear();
    debuts_.clear();
    nombre_ = capacite_ = 0;
    dernier_ = 0;
}

void TLignesTriees::CopierDans(TTableauIndices& t) const {
    std::vector<uint32_t> v;
    v.reserve(static_cast<size_t>(nombre_));
    for (const auto& bloc : blocs_) v.insert(v.end(), bloc.begin(), bloc.end());
    t.DefinirContenu(v.data(), nombre_, capacite_);
}

// ---- Index

TIndex* TIndex::CopieDe(const TIndex& source, TCustomTable* cible) {
    auto* i = new TIndex();
    i->Assigner(source, cible);
    return i;
}

void TIndex::SetEtat(TypeEtatInstance etat) { (void)(etat == EI_Valide ? SetEtatValide() : (Etat = etat, true)); }

bool TIndex::SetEtatValide() {
    if (Etat == EI_Valide) return true;
    if (Etat == EI_EnChargement && RegleUnicite != ruiSansRegle && !TrierEnAttente()) return false;
    Etat = EI_Valide;
    return true;
}

int TIndex::ComparerLignes(uint32_t a, uint32_t b) {
    for (const TypeChampIndex& c : Champs) {
        int r = c.Champ->ComparerLigne(*c.Champ, a, b, c.Mode);
        if (r == -2) r = 0;
        if (r) return c.Sens == 1 ? -r : r;
    }
    return 0;
}

int TIndex::ComparerArticle(TArticle* article, uint32_t ligne) {
    TCustomTable* t = article->TableLigne;
    for (const TypeChampIndex& c : Champs) {
        int r = c.Champ->ComparerLigne(*t->Champ(c.NumeroChamp), article->Ligne, ligne, c.Mode);
        if (r == -2) r = 0;
        if (r) return c.Sens == 1 ? -r : r;
    }
    return 0;
}

bool TIndex::CleArticleNulle(TArticle* article) {
    for (const TypeChampIndex& c : Champs)
        if (!article->TableLigne->Champ(c.NumeroChamp)->EstValeurParDefaut(article->Ligne)) return false;
    return true;
}

bool TIndex::CleLigneNulle(uint32_t ligne) {
    for (const TypeChampIndex& c : Champs)
        if (!c.Champ->EstValeurParDefaut(ligne)) return false;
    return true;
}

bool TIndex::AInfosAcces() const {
    for (const TypeChampIndex& c : Champs)
        if (c.Champ->EstCalcule()) return true;
    return false;
}

void TIndex::Invalider() {
    for (const TypeChampIndex& c : Champs) {
        if (!c.Champ->AccesModifie()) continue;
        for (int32_t p = 1; p <= LignesTriees.NombreElements(); ++p) LignesATrier.Ajouter(LignesTriees[p]);
        LignesTriees.Vider();
        return;
    }
}

void TIndex::PositionLigne(uint32_t ligne, int32_t& position, bool& cleEgale, bool& trouvee) {
    cleEgale = trouvee = false;
    int32_t lo = 0, hi = LignesTriees.NombreElements() + 1;
    while (lo + 1 < hi) {
        const int32_t mid = (lo + hi) / 2;
        const uint32_t v = LignesTriees[mid];
        if (v == ligne) {
            position = mid;
            trouvee = true;
            return;
        }
        const int c = ComparerLignes(ligne, v);
        if (c < 0)
            hi = mid;
        else if (c > 0)
            lo = mid;
        else {
            cleEgale = true;
            if (v > ligne)
                hi = mid;
            else
                lo = mid;
        }
    }
    position = hi;
}

bool TIndex::InsererLigne(uint32_t ligne, const TypeEnsembleChamps& modifies, bool nouvelle, bool forcer) {
    if (Etat != EI_Valide && !forcer) {
        if (Etat == EI_EnChargement) LignesATrier.Ajouter(ligne);
        return true;
    }
    if (forcer || (RegleUnicite != ruiSansRegle && (nouvelle || Rencontre(modifies)))) {
        int32_t position;
        bool egale, trouvee;
        PositionLigne(ligne, position, egale, trouvee);
        // Déjà rangée : l'insérer encore la mettrait deux fois dans l'ordre.
        if (trouvee) {
            LignesATrier.Supprimer(ligne);
            return true;
        }
        if (RegleUnicite != ruiSansRegle && egale && !(RegleUnicite == ruiCleUniqueSiNonNulle && CleLigneNulle(ligne)))
            return false;
        LignesTriees.Inserer(ligne, position);
        LignesATrier.Supprimer(ligne);
        return true;
    }
    if (nouvelle || Rencontre(modifies)) LignesATrier.Ajouter(ligne);
    return true;
}

void TIndex::RetirerLigne(uint32_t ligne, const TypeEnsembleChamps& modifies, bool suppression) {
    if (!suppression && !Rencontre(modifies)) return;
    const int32_t n = LignesATrier.NombreElements();
    const uint32_t* e = LignesATrier.Elements();
    if (std::binary_search(e, e + n, ligne)) {
        if (suppression) LignesATrier.Supprimer(ligne);
        return;
    }
    const uint32_t p = PositionTriee(ligne);
    if (p <= static_cast<uint32_t>(LignesTriees.NombreElements())) LignesTriees.SupprimerPosition(static_cast<int32_t>(p));
    if (!suppression) LignesATrier.Ajouter(ligne);
}

bool TIndex::TrierEnAttente() {
    if (AInfosAcces()) Invalider();
    const int32_t n = LignesATrier.NombreElements();
    if (n == 0) return true;
    // Les lignes en attente sortent toutes d'un coup : retirer chaque fois la première déplacerait
    // toutes les autres. Un refus y remet les suivantes, à la capacité qu'auraient laissée ces retraits.
    std::vector<uint32_t> attente(LignesATrier.Elements(), LignesATrier.Elements() + n);
    int32_t capacite = LignesATrier.NombreMaxElements();
    const int32_t pas = LignesATrier.TaillePage();
    LignesATrier.Vider();
    for (int32_t i = 0; i < n; ++i) {
        if (!InsererLigne(attente[static_cast<size_t>(i)], {}, false, true)) {
            LignesATrier.DefinirContenu(attente.data() + i, n - i, capacite);
            return false;
        }
        if (capacite - pas == n - i - 1) capacite = n - i - 1;
    }
    return true;
}

uint8_t TIndex::Chercher(TArticle* article, uint32_t& position, bool& cleTrouvee) {
    TrierEnAttente();
    uint8_t resultat = 2;
    position = kIndiceArticleNul;
    cleTrouvee = false;
    const TypeReferenceArticle r = article->Nature == NA_Transitoire ? article->ReferenceArticle()
                                                                      : TypeReferenceArticle(article->Ligne, article->TableLigne);
    const uint32_t nombre = static_cast<uint32_t>(LignesTriees.NombreElements());
    const uint32_t pi = article->PositionIndex;
    // La position retenue ne vaut que pour une ligne de cette table : le même numéro de ligne dans
    // une autre table n'est pas l'article lui-même.
    if (r.IndiceArticle < kIndiceArticleNul && pi >= 1 && pi <= nombre && r.Table == Table &&
        LignesTriees[static_cast<int32_t>(pi)] == r.IndiceArticle &&
        ComparerArticle(article, r.IndiceArticle) == 0) {
        position = pi;
        article->PositionIndex = position;
        return 0;
    }
    int32_t lo = 0, hi = static_cast<int32_t>(nombre) + 1;
    while (lo + 1 < hi) {
        const int32_t mid = (lo + hi) / 2;
        const uint32_t v = LignesTriees[mid];
        const int c = ComparerArticle(article, v);
        if (Table == r.Table && v == r.IndiceArticle && c == 0) {
            hi = mid;
            resultat = 0;
            break;
        }
        if (c < 0)
            hi = mid;
        else if (c > 0)
            lo = mid;
        else {
            cleTrouvee = true;
            resultat = 0;
            hi = mid;
            position = static_cast<uint32_t>(mid);
        }
    }
    if (position == kIndiceArticleNul) position = static_cast<uint32_t>(hi);
    if (position >= nombre + 1)
        position = kIndiceArticleNul;
    else if (resultat != 0)
        resultat = 1;
    article->PositionIndex = position;
    return resultat;
}

bool TIndex::TesterDoublon(TArticle* article, const TypeEnsembleChamps& modifies) {
    if (RegleUnicite == ruiSansRegle || !Rencontre(modifies)) return false;
    uint32_t position;
    bool trouvee;
    Chercher(article, position, trouvee);
    if (trouvee && RegleUnicite == ruiCleUniqueSiNonNulle && CleArticleNulle(article)) return false;
    return trouvee;
}

uint32_t TIndex::LigneEnPosition(uint32_t position) {
    if (position > Table->NombreArticles) return kIndiceArticleNul;
    TrierEnAttente();
    if (position < 1 || position > static_cast<uint32_t>(LignesTriees.NombreElements())) return kIndiceArticleNul;
    return LignesTriees[static_cast<int32_t>(position)];
}

uint32_t TIndex::PositionTriee(uint32_t ligne) {
    TrierEnAttente();
    int32_t position;
    bool egale, trouvee;
    PositionLigne(ligne, position, egale, trouvee);
    return trouvee ? static_cast<uint32_t>(position) : static_cast<uint32_t>(LignesTriees.NombreElements()) + 1;
}

std::unique_ptr<TListeArticles> TIndex::ListeArticles() {
    TrierEnAttente();
    auto liste = std::make_unique<TListeArticles>();
    liste->Elements.reserve(static_cast<size_t>(LignesTriees.NombreElements()));
    for (int32_t p = 1; p <= LignesTriees.NombreElements(); ++p) liste->Ajouter(TypeReferenceArticle(LignesTriees[p], Table));
    return liste;
}

std::string TIndex::TracerProprietes(TCustomTraceur* traceur) {
    if (!traceActive_) return {};
    if (!traceur) traceur = TraceurParDefaut();
    std::string s = TCustomTracable::TracerProprietes(traceur);
    s += traceur->TracerValeur("Nom", Nom);
    s += traceur->TracerValeur("Etat", EtatInstanceEnTexte(Etat));
    s += traceur->TracerValeur("Table de classe", Table ? Table->ClasseArticle->nom : "");
    s += traceur->TracerValeur("RegleUnicite", RegleUniciteEnTexte(RegleUnicite));
    s += traceur->TracerValeur("NombreChamps", std::to_string(NombreChamps));
    s += traceur->TracerValeur("ChampsConcernes", EnsembleEnTexte(ChampsConcernes));
    s += traceur->TracerValeur("Nombre articles triés", std::to_string(LignesTriees.NombreElements()));
    s += traceur->TracerValeur("Nombre articles à trier", std::to_string(LignesATrier.NombreElements()));
    return s;
}

std::string TIndex::TracerContenu(uint8_t option, TCustomTraceur* traceur) {
    if (!traceActive_) return {};
    TTableauIndices triees(512);
    LignesTriees.CopierDans(triees);
    return triees.Tracer(option, traceur) + LignesATrier.Tracer(option, traceur);
}

void TIndex::EcrireXML(XmlElement& parent, int mode) {
    if (mode != 1) return;
    XmlElement e = parent.AddChild("index");
    e.SetAttribute("nom", Nom);
    switch (RegleUnicite) {
    case ruiSansRegle: e.SetAttribute("unicite", "sans"); break;
    case ruiCleUnique: e.SetAttribute("unicite", "unique"); break;
    case ruiCleUniqueSiNonNulle: e.SetAttribute("unicite", "saufzero"); break;
    }
    for (const TypeChampIndex& c : Champs) {
        XmlElement ch = c.Champ->EcrireXML(e, mode);
        ch.SetAttribute("sens", c.Sens == 1 ? "decroissant" : "croissant");
        ch.SetAttribute("mode", std::to_string(c.Mode));
    }
}

// ---- Index de références

TIndexReferences::TIndexReferences(TCustomChamp* champ) {
    Table = champ->Table;
    RegleUnicite = ruiSansRegle;
    Champs.push_back({champ, champ->Numero, 0, 0});
    if (champ->Numero >= 0 && champ->Numero <= 255) ChampsConcernes.set(static_cast<size_t>(champ->Numero));
    NombreChamps = 1;
}

uint8_t TIndexReferences::ChercherReference(const TypeReferenceArticle& r, uint32_t& position, bool& trouve) {
    TrierEnAttente();
    uint8_t resultat = 2;
    position = kIndiceArticleNul;
    trouve = false;
    const int32_t nombre = LignesTriees.NombreElements();
    int32_t lo = 0, hi = nombre + 1;
    while (lo + 1 < hi) {
        const int32_t mid = (lo + hi) / 2;
        const int c = TraitsChamp<TypeReferenceArticle>::Comparer(r, Champs[0].Champ->Reference(LignesTriees[mid]));
        if (c < 0)
            hi = mid;
        else if (c > 0)
            lo = mid;
        else {
            trouve = true;
            resultat = 0;
            hi = mid;
        }
    }
    position = static_cast<uint32_t>(hi);
    if (hi >= nombre + 1)
        position = kIndiceArticleNul;
    else if (resultat != 0)
        resultat = 1;
    return resultat;
}

std::unique_ptr<TListeArticles> TIndexReferences::ListeReferencants(const TypeReferenceArticle& r,
                                                                     TCustomFiltreArticle* filtre) {
    auto liste = std::make_unique<TListeArticles>();
    uint32_t position;
    bool trouve;
    if (ChercherReference(r, position, trouve) != 0) return liste;
    const uint32_t nombre = static_cast<uint32_t>(LignesTriees.NombreElements());
    for (; position <= nombre; ++position) {
        const uint32_t ligne = LignesTriees[static_cast<int32_t>(position)];
        if (ligne == kIndiceArticleNul ||
            TraitsChamp<TypeReferenceArticle>::Comparer(Champs[0].Champ->Reference(ligne), r) != 0)
            break;
        filtre->SetReference(TypeReferenceArticle(ligne, Table));
        if (filtre->Accepter(*Champs[0].Champ)) liste->Ajouter(TypeReferenceArticle(ligne, Table));
    }
    return liste;
}

} // namespace tvl
