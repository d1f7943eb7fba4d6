#include "tables/notes/ChangementsClasses.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "tables/EcnDonnee.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

TTableStockage* ChangementsClasses = nullptr;
TTableStockage* GroupesElevesImport = nullptr;

namespace {

using L = LigneChangementClasse;

template <typename Champ>
bool DefinirPartie(TTableStockage* t, uint32_t index, uint32_t partie, Champ L::*champ, TFonctionComparaison comparer) {
    static const L modele{};
    const uint32_t decalage = uint32_t(reinterpret_cast<const char*>(&(modele.*champ)) - reinterpret_cast<const char*>(&modele));
    return StockageDefinirPartieCle(t, index, partie, reinterpret_cast<const char*>(t) + decalage, sizeof(Champ), comparer);
}

bool CreerTables() {
    TTableStockage*& c = ChangementsClasses;
    if (!StockageCreerTable(c, 0, sizeof(L), 4)) return false;
    bool ok = StockageDefinirIndex(c, 1, 6, true) && DefinirPartie(c, 1, 1, &L::IdentEleve, ComparerCardinal) &&
              DefinirPartie(c, 1, 2, &L::EstEntete, ComparerOctetInverse) &&
              DefinirPartie(c, 1, 3, &L::EstClasse, ComparerOctetInverse) && DefinirPartie(c, 1, 4, &L::Sortie, ComparerCardinal) &&
              DefinirPartie(c, 1, 5, &L::Entree, ComparerCardinal) &&
              DefinirPartie(c, 1, 6, &L::EntreeProvisoire, ComparerOctet);
    ok = ok && StockageDefinirIndex(c, 2, 3, false) && DefinirPartie(c, 2, 1, &L::EntreeProvisoire, ComparerOctetInverse) &&
         DefinirPartie(c, 2, 2, &L::EstClasse, ComparerOctetInverse) && DefinirPartie(c, 2, 3, &L::Entree, ComparerCardinal);
    ok = ok && StockageDefinirIndex(c, 3, 1, false) && DefinirPartie(c, 3, 1, &L::Selectionne, ComparerOctetInverse);
    ok = ok && StockageDefinirIndex(c, 4, 1, false) && DefinirPartie(c, 4, 1, &L::IdentEleve, ComparerCardinal);
    if (!ok) return false;
    TTableStockage*& g = GroupesElevesImport;
    if (!StockageCreerTable(g, 0, sizeof(LigneGroupeEleveImport), 1)) return false;
    return StockageDefinirIndex(g, 1, 1, false) &&
           StockageDefinirPartieCle(g, 1, 1, reinterpret_cast<const char*>(g) + offsetof(LigneGroupeEleveImport, Eleve), 4,
                                    ComparerCardinal);
}

L& Courante() { return EnregistrementCourant<L>(ChangementsClasses); }

bool Ajouter(const L& ligne) {
    if (!ChangementsClasses) return false;
    Courante() = ligne;
    return StockageAjouterRecord(ChangementsClasses);
}

// Every live row with its record number, in record order.
std::vector<std::pair<uint32_t, L>> Lignes() {
    std::vector<std::pair<uint32_t, L>> v;
    if (!ChangementsClasses) return v;
    const uint32_t capacite = StockageCapacite(ChangementsClasses);
    for (uint32_t n = 1, vus = 0, total = StockageNombreRecords(ChangementsClasses); n <= capacite && vus < total; ++n) {
        L l;
        if (!StockageLireRecord(ChangementsClasses, n, &l, sizeof(L))) continue;
        ++vus;
        v.emplace_back(n, l);
    }
    return v;
}

bool Ecrire(uint32_t numero, const L& l) {
    if (!StockageAllerAuRecord(ChangementsClasses, numero)) return false;
    Courante() = l;
    return StockageModifierRecord(ChangementsClasses);
}

void Supprimer(uint32_t numero) {
    if (StockageAllerAuRecord(ChangementsClasses, numero)) StockageSupprimerRecord(ChangementsClasses);
}

double Jour(double d) { return std::floor(d); }
double FinAnnee() { return PremiereDateAnneeRelations() + 364; }

std::string NomEleveDIdent(uint32_t ident) {
    std::string texte;
    if (!UniteEleves().Table()) return texte;
    const uint32_t eleve = EleveHandleParIdent(ident);
    if (!eleve) return texte;
    TPositionSauvee p(UniteEleves().Table());
    if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) LireNomPrenomEleveCourant(texte);
    return texte;
}

std::string NomGroupe(uint32_t groupe) {
    Groupe g{};
    if (!UniteGroupes().Table() || !StockageLireRecord(UniteGroupes().Table(), groupe, &g, sizeof(g))) return "?";
    return g.Nom.Texte();
}

std::string NomClasse(uint32_t classe) {
    std::string t;
    LireNomClasse(classe, t);
    return t;
}

std::string Ressource(bool classe, uint32_t numero) {
    return classe ? TraduireCle("EcnMAJClassePostImportClasse") + " " + NomClasse(numero)
                  : TraduireCle("EcnMAJClassePostImportGroupe") + " " + NomGroupe(numero);
}

ChangementNonApplique NonApplique(const L& l, const std::string& raison, int source) {
    ChangementNonApplique c;
    c.IdentEleve = l.IdentEleve;
    c.EstClasse = l.EstClasse;
    c.Eleve = NomEleveDIdent(l.IdentEleve);
    c.Changement = TexteSortieChangement(l) + " -> " + TexteEntreeChangement(l, source);
    c.Raison = raison;
    return c;
}

// The staging row's name, for a provisional row that cannot be resolved.
std::string NomProvisoire(const L& l) {
    TTableStockage* t = l.EstClasse ? ImportClasses : ImportGroupes;
    if (!t) return "?";
    if (l.EstClasse) {
        LigneImportClasse c{};
        return StockageLireRecord(t, l.Entree, &c, sizeof(c)) ? c.Nom.Texte() : "?";
    }
    LigneImportGroupe g{};
    return StockageLireRecord(t, l.Entree, &g, sizeof(g)) ? g.Nom.Texte() : "?";
}

} // namespace

bool CreerChangementsClasses() {
    LibererChangementsClasses();
    if (CreerTables()) return true;
    LibererChangementsClasses();
    return false;
}

void LibererChangementsClasses() {
    StockageLibererTable(ChangementsClasses);
    ChangementsClasses = nullptr;
    StockageLibererTable(GroupesElevesImport);
    GroupesElevesImport = nullptr;
}

bool ChangementsClassesExistent() { return ChangementsClasses != nullptr; }
uint32_t NombreChangementsClasses() { return ChangementsClasses ? StockageNombreRecords(ChangementsClasses) : 0; }
uint32_t NombreChangementsClassesRetenus() {
    uint32_t n = 0;
    for (const auto& [numero, l] : Lignes())
        if (!l.EstEntete && !l.ASupprimer && l.Selectionne) ++n;
    return n;
}
void ChangementsClassesSauverPosition() {
    if (ChangementsClasses) StockageSauverPosition(ChangementsClasses);
}
void ChangementsClassesRestaurerPosition() {
    if (ChangementsClasses) StockageRestaurerPosition(ChangementsClasses);
}

bool AjouterEnteteChangements(uint32_t identEleve) {
    L l{};
    l.IdentEleve = identEleve;
    l.EstEntete = 1;
    return Ajouter(l);
}

bool AjouterChangementClasse(uint32_t identEleve, uint32_t sortie, uint32_t entree, bool provisoire, double dateSortie,
                             double dateEntree) {
    L l{};
    l.IdentEleve = identEleve;
    l.EstClasse = 1;
    l.Sortie = sortie;
    l.Entree = entree;
    l.EntreeProvisoire = provisoire ? 1 : 0;
    l.DateSortie = l.DateSortieProposee = dateSortie;
    l.DateEntree = l.DateEntreeProposee = dateEntree;
    return Ajouter(l);
}

void AjouterChangementsGroupesEleve(const LongSet& entrees, const LongSet& provisoires, const LongSet& sorties) {
    if (!ChangementsClasses || !UniteEleves().Table()) return;
    if (entrees.Nombre == 0 && provisoires.Nombre == 0 && sorties.Nombre == 0) return;
    const Eleve& e = EleveCourant();
    const uint32_t ident = e.Ident;
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    const double dateEntreeEtablissement = Jour(e.DateEntree);
    AjouterEnteteChangements(ident);
    const double premiere = PremiereDateAnneeRelations();
    const double aujourdhui = Jour(Maintenant());
    uint32_t s = 1, en = 1, p = 1;
    const uint32_t aEcrire = std::max(sorties.Nombre, entrees.Nombre + provisoires.Nombre);
    uint32_t ecrites = 0;
    auto nouvelle = [&] {
        L l{};
        l.IdentEleve = ident;
        return l;
    };
    auto prendreSortie = [&](L& l) {
        if (s > sorties.Nombre) return;
        l.Sortie = sorties[s++];
        const double note = NotesDEleveDerniereDateGroupeDe(eleve, l.Sortie, kFinOuverte);
        l.DateSortie = note > 0 ? Jour(note) + 1 : 1;
    };
    auto ecrire = [&](L& l) {
        l.DateSortieProposee = l.DateSortie;
        l.DateEntreeProposee = l.DateEntree;
        Ajouter(l);
        ++ecrites;
    };
    while (ecrites < aEcrire) {
        L l = nouvelle();
        bool ecrite = false;
        prendreSortie(l);
        if (en <= entrees.Nombre) {
            l.Entree = entrees[en++];
            l.DateEntree = std::max({aujourdhui, Jour(premiere), Jour(RecupererDateDernierDevoirGroupe(l.Entree, kFinOuverte)),
                                     dateEntreeEtablissement});
            ecrire(l);
            ecrite = true;
        }
        if (p <= provisoires.Nombre) {
            if (ecrite) {
                l = nouvelle();
                prendreSortie(l);
            }
            l.Entree = provisoires[p++];
            l.EntreeProvisoire = 1;
            l.DateEntree = std::min(std::max(aujourdhui, Jour(premiere)), Jour(premiere) + 364);
            ecrire(l);
            ecrite = true;
        }
        if (!ecrite) {
            if (l.Sortie == 0) break; // nothing left to pair: the count was reached
            ecrire(l);
        }
    }
}

void SupprimerChangementsEleve(uint32_t identEleve) {
    for (const auto& [n, l] : Lignes())
        if (l.IdentEleve == identEleve) Supprimer(n);
}

void CalculerChangementsGroupesImport(const std::function<bool(const std::string& nomGroupe)>& groupeConnu) {
    if (!GroupesElevesImport || !ChangementsClasses || !UniteEleves().Table()) return;
    // the pairs by pupil, read first: positioning the pupils moves nothing of this store
    std::vector<LigneGroupeEleveImport> paires;
    TTableStockage* t = GroupesElevesImport;
    for (bool ok = StockageAllerAuPremier(t, kIndexGroupesElevesImportEleve); ok && StockageStatut > 0;
         ok = StockageAllerAuSuivant(t, kIndexGroupesElevesImportEleve))
        paires.push_back(EnregistrementCourant<LigneGroupeEleveImport>(t));
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    LongSet courants, aRejoindre, vide;
    LongSetInitialiser(courants);
    LongSetInitialiser(aRejoindre);
    LongSetInitialiser(vide);
    TPositionSauvee position(UniteEleves().Table());
    auto enregistrer = [&](uint32_t eleve) {
        if (eleve && StockageAllerAuRecord(UniteEleves().Table(), eleve))
            AjouterChangementsGroupesEleve(aRejoindre, vide, courants);
    };
    uint32_t precedent = 0;
    for (const LigneGroupeEleveImport& paire : paires) {
        if (paire.Eleve != precedent) {
            enregistrer(precedent);
            precedent = paire.Eleve;
            LongSetVider(courants);
            LongSetVider(aRejoindre);
            if (StockageAllerAuRecord(UniteEleves().Table(), paire.Eleve)) {
                struct Collecte {
                    LongSet* Courants;
                    const std::function<bool(const std::string&)>* Connu;
                } c{&courants, &groupeConnu};
                EleveParcourirGroupes(
                    [](void* d) {
                        auto* c = static_cast<Collecte*>(d);
                        if ((*c->Connu)(LireNomGroupeCourant()))
                            LongSetAjouter(StockageNumeroRecordCourant(UniteGroupes().Table()), *c->Courants);
                        return false;
                    },
                    &c, false, debut, fin);
            }
        }
        if (!LongSetSupprimer(paire.Groupe, courants)) LongSetAjouter(paire.Groupe, aRejoindre);
    }
    enregistrer(precedent);
    LongSetLiberer(courants);
    LongSetLiberer(aRejoindre);
    LongSetLiberer(vide);
}

void ResoudreChangementsClasses(std::vector<ChangementNonApplique>& ecartes) {
    if (!ChangementsClasses) return;
    auto lignes = Lignes();
    for (auto& [n, l] : lignes) {
        if (!l.EntreeProvisoire || l.ASupprimer) continue;
        uint32_t base = 0;
        if (l.EstClasse) {
            LigneImportClasse c{};
            if (ImportClasses && StockageLireRecord(ImportClasses, l.Entree, &c, sizeof(c)) && c.Classe)
                base = ClasseHandleDIdent(c.Classe);
        } else {
            LigneImportGroupe g{};
            if (ImportGroupes && StockageLireRecord(ImportGroupes, l.Entree, &g, sizeof(g)) && g.Groupe)
                base = GroupeNumeroParIdent(g.Groupe);
        }
        if (!base) {
            // nothing of the base to enter: the row goes, and the user is told which one and why
            ChangementNonApplique c = NonApplique(l, TraduireCle(l.EstClasse ? "EcnMAJClassePostImportClasseIntrouvable"
                                                                              : "EcnMAJClassePostImportGroupeIntrouvable"),
                                                  0);
            c.Changement = (l.Sortie > 1 ? TexteSortieChangement(l) : std::string("-")) + " -> " +
                           TraduireCle(l.EstClasse ? "EcnMAJClassePostImportClasse" : "EcnMAJClassePostImportGroupe") + " " +
                           NomProvisoire(l);
            ecartes.push_back(c);
            l.ASupprimer = 1;
            continue;
        }
        if (l.EstClasse) {
            l.Entree = base;
            l.EntreeProvisoire = 0;
            if (l.Entree == l.Sortie) l.ASupprimer = 1;
            continue;
        }
        bool doublon = false;
        for (auto& [m, o] : lignes)
            if (m != n && !o.ASupprimer && o.IdentEleve == l.IdentEleve && !o.EstEntete && !o.EstClasse && !o.EntreeProvisoire &&
                o.Sortie == l.Sortie && o.Entree == base)
                doublon = true;
        if (doublon) {
            l.ASupprimer = 1;
        } else {
            l.Entree = base;
            l.EntreeProvisoire = 0;
            if (l.Entree == l.Sortie) l.ASupprimer = 1;
        }
        for (auto& [m, o] : lignes) {
            if (m == n || o.ASupprimer || o.IdentEleve != l.IdentEleve || o.EstEntete || o.EstClasse || o.Sortie != base) continue;
            // he stays in that group: neither left nor entered
            if (o.Entree == 0) {
                o.ASupprimer = 1;
            } else {
                o.Sortie = 0;
                o.DateSortie = 0;
            }
            l.ASupprimer = 1;
            break;
        }
    }
    for (const auto& [n, l] : lignes) {
        if (l.ASupprimer)
            Supprimer(n);
        else
            Ecrire(n, l);
    }
    // headers left without a change row
    std::vector<uint32_t> avecLignes;
    for (const auto& [n, l] : lignes)
        if (!l.ASupprimer && !l.EstEntete) avecLignes.push_back(l.IdentEleve);
    for (const auto& [n, l] : lignes)
        if (l.EstEntete && std::find(avecLignes.begin(), avecLignes.end(), l.IdentEleve) == avecLignes.end()) Supprimer(n);
}

std::string TexteSortieChangement(const LigneChangementClasse& l) {
    if (l.Sortie > 1) return Ressource(l.EstClasse, l.Sortie);
    return l.EstClasse ? TraduireCle("EcnMAJClassePostImportClassePasDAncienneClasse") : std::string("-");
}

std::string TexteEntreeChangement(const LigneChangementClasse& l, int source) {
    if (l.EntreeProvisoire)
        return TraduireCle(l.EstClasse ? "EcnMAJClassePostImportClasse" : "EcnMAJClassePostImportGroupe") + " " + NomProvisoire(l);
    if (l.Entree > (l.EstClasse ? 0u : 1u)) return Ressource(l.EstClasse, l.Entree);
    if (!l.EstClasse) return "-";
    switch (source) {
    case 0: return TraduireCle("EcnMAJClassePostImportPlusDeClasseDansSconet");
    case 1: return TraduireCle("EcnMAJClassePostImportPlusDeClasseDansFichier");
    case 2: return TraduireCle("EcnMAJClassePostImportPlusDeClasseDansVYX");
    default: return TraduireCle("EcnMAJClassePostImportPlusDeClasse");
    }
}

bool BasculerSelectionEleve(uint32_t numeroEntete) {
    if (!ChangementsClasses) return false;
    L entete{};
    if (!StockageLireRecord(ChangementsClasses, numeroEntete, &entete, sizeof(L)) || !entete.EstEntete) return ChangementSelectionne();
    const uint8_t valeur = entete.Selectionne ? 0 : 1;
    for (auto [n, l] : Lignes())
        if (l.IdentEleve == entete.IdentEleve && l.Selectionne != valeur) {
            l.Selectionne = valeur;
            Ecrire(n, l);
        }
    return ChangementSelectionne();
}

void SelectionnerTousChangements(bool selectionner) {
    for (auto [n, l] : Lignes())
        if (l.Selectionne != uint8_t(selectionner)) {
            l.Selectionne = selectionner;
            Ecrire(n, l);
        }
}

bool ChangementSelectionne() {
    for (const auto& [n, l] : Lignes())
        if (l.Selectionne) return true;
    return false;
}

uint32_t CompterElevesSelectionnes() {
    uint32_t n = 0;
    for (const auto& [m, l] : Lignes())
        if (l.EstEntete && l.Selectionne) ++n;
    return n;
}

int GenresChangements() {
    int g = 0;
    for (const auto& [n, l] : Lignes())
        if (!l.EstEntete) g |= l.EstClasse ? 1 : 2;
    return g;
}

std::vector<ChangementNonApplique> AppliquerChangementsClasses(bool extraire) {
    std::vector<ChangementNonApplique> refus;
    if (!ChangementsClasses || !UniteEleves().Table()) return refus;
    TPositionSauvee position(UniteEleves().Table());
    std::vector<std::pair<uint32_t, L>> choisies; // the selected change rows with their pupil
    for (const auto& [n, l] : Lignes()) {
        if (!l.Selectionne || l.EstEntete) continue;
        if (const uint32_t eleve = EleveHandleParIdent(l.IdentEleve)) choisies.emplace_back(eleve, l);
    }
    if (extraire) {
        TTableauIndices eleves;
        for (const auto& [eleve, l] : choisies) eleves.Ajouter(eleve);
        ElevesExtraireTableau(eleves);
    }
    const double premiere = PremiereDateAnneeRelations(), fin = FinAnnee();
    // the reason is the routine's own when it gives one
    auto refuser = [&](const L& l, const char* cle) { refus.push_back(NonApplique(l, TraduireCle(cle), 0)); };
    for (const auto& [eleve, l] : choisies) {
        if (l.EstClasse || l.Sortie <= 1) continue;
        const double debut = l.DateSortie == 1 ? premiere : l.DateSortie + 1;
        if (!GroupeRetirerEleve(eleve, l.Sortie, debut, fin)) refuser(l, "EcnMAJClassePostImportRefusSortieGroupe");
    }
    for (const auto& [eleve, l] : choisies) {
        if (!l.EstClasse || l.Entree == 1) continue;
        switch (AffecterEleveALaClasse(eleve, l.Entree, l.DateEntree, fin)) {
        case ResultatPlacement::Fait: break;
        case ResultatPlacement::RefuseNotes: refuser(l, "EcnMAJClassePostImportRefusNotes"); break;
        case ResultatPlacement::Impossible: refuser(l, "EcnMAJClassePostImportRefusClasse"); break;
        }
    }
    for (const auto& [eleve, l] : choisies) {
        if (l.EstClasse || l.Entree <= 1) continue;
        if (!GroupeAjouterEleve(eleve, l.Entree, l.DateEntree, fin)) refuser(l, "EcnMAJClassePostImportRefusEntreeGroupe");
    }
    return refus;
}

} // namespace tvl
