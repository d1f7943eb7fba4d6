/*
 * Computes, for the classes of one level, a table of pupil counts and averages by sex, birth year,
 * repeating, average band and establishment of origin. CalculerProfilClasses settles the chosen
 * subjects, then each counted pupil is read once into a cache, and every row is a filter over that
 * cache. Results go into the structure DonneesProfilClassesCourantes points to, which the caller
 * provides and owns; without it nothing is computed. All per-class lists share one slot order, so
 * a class enters or leaves them together. The finished rows are read through a cursor with its own
 * stack of saved positions.
 */
#include "results/statistics/ProfilClasseCalcul.h"

#include <algorithm>
#include <optional>

#include "basefile/FamillesTables.h"
#include "controls/Patience.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

TDonneesProfilClasses* DonneesProfilClassesCourantes = nullptr;
// Left empty, it means all the level's subjects; otherwise it replaces them at the next
// computation that rebuilds the subjects.
std::set<uint32_t> SelectionMetaMatieresProfil;
// Band bounds in whole points, paired by index with BornesSupMoyenne. An empty list gets its
// default values at the next computation.
std::vector<int32_t> BornesInfMoyenne;
std::vector<int32_t> BornesSupMoyenne;

namespace {

constexpr uint32_t kIndexNomClassesProfil = 2;
constexpr uint32_t kIndexNomEtablissementsProfil = 4;

// The current row's index in the current data's rows (-1 none) and the saved ones.
int ligneCouranteProfil = -1;
std::vector<int> pileLignesProfil;

// One counted pupil of a kept class, read once: what every rubric asks of him.
struct EleveProfil {
    // Etablissement holds a position in the establishments' name index, not a record number, and 0
    // when there is none to show.
    uint32_t Numero = 0;
    bool Fille = false;
    bool Redoublant = false;
    int32_t AnneeNaissance = 0;
    uint32_t Etablissement = 0;
    TNote Moyenne = kNoteSansValeur;
};

struct CalculProfil {
    ContexteCalcul Contexte;
    TDonneesProfilClasses* D = nullptr;
    // True when as many subjects are chosen as the level counts; general averages are then used
    // instead of averages over the chosen subjects.
    bool Toutes = false;
    // Per kept class, in slot order.
    std::vector<std::vector<EleveProfil>> Eleves;
};

TListeNotes ListeVideProfil() {
    TListeNotes l;
    ListeNotesInitialiser(l);
    return l;
}

// Every mark goes in with the same settings, so no pupil or class weighs more than another in a
// mean.
void AjouterNoteProfil(TListeNotes& l, TNote n) { ListeNotesAjouter(n, kNoteUn, false, false, false, kNoteVingt, false, l); }

// The mean of the numeric marks of the list; kNoteSansValeur without one.
TNote MoyenneListeProfil(const TListeNotes& l) {
    if (l.NombreNormales == 0) return kNoteSansValeur;
    return ListeNotesCalculerMoyenne(l, true, kNoteUn, kNoteUn, 0, kNoteVingt);
}

// The period code the class collection filters on; 0 when the chooser holds no standard period.
uint32_t PeriodeChoisieProfil(const ContexteCalcul& k) {
    return k.Periodes.GenreSelection == 2 ? k.Periodes.PeriodeAffichee : 0;
}

// With no standard period, or one that cannot be read, every class is kept. Otherwise the class's
// GenreNotation must equal the period's Genre, and a class that cannot be read is left out.
bool ClasseSuitPeriodeProfil(const ContexteCalcul& k, uint32_t classe) {
    const uint32_t periode = PeriodeChoisieProfil(k);
    if (periode == 0) return true;
    const std::optional<Periode> p = LireEnregistrement<Periode>(periode);
    if (!p) return true;
    const std::optional<Classe> c = LireEnregistrement<Classe>(classe);
    return c && c->GenreNotation == p->Genre;
}

struct ServicesEleveProfil {
    const std::set<uint32_t>* Choisies;
    bool Trouve = false;
};

// Trouve is never set back, so one matching service is enough whatever comes after it.
bool RappelServiceProfil(void* donnees) {
    auto& s = *static_cast<ServicesEleveProfil*>(donnees);
    if (ServiceEstRetenu() && s.Choisies->count(ServiceDonnerMetaMatiere())) s.Trouve = true;
    return s.Trouve;
}

// The current pupil follows a kept service of a chosen subject over the school year.
bool EleveSuitMatieresProfil(const std::set<uint32_t>& choisies) {
    double debut = 0, fin = 0;
    AnneeScolaire(debut, fin);
    ServicesEleveProfil s{&choisies};
    // The window opens on the school year's first day and closes 364 days later, whatever period
    // is displayed.
    EleveParcourirServices(RappelServiceProfil, &s, debut, debut + 364);
    return s.Trouve;
}

// A missing, unreadable or nameless establishment gives 0, so these pupils end up in one common
// category. Using the index position makes the categories sort in the index's order.
uint32_t EtablissementOrigineProfil(const Eleve& e) {
    if (e.DernierEtablissement == 0) return 0;
    const std::optional<Etablissement> etab = LireEnregistrement<Etablissement>(e.DernierEtablissement);
    if (!etab || etab->Nom.Texte().empty()) return 0;
    return PositionDansIndex(UniteEtablissements(), e.DernierEtablissement, kIndexNomEtablissementsProfil);
}

// The pupil's average for the class: general when every subject is chosen, in the chosen subjects
// otherwise, in either mode.
TNote MoyenneEleveProfil(const CalculProfil& c, uint32_t classe) {
    // No pupil number is passed to the calculations, so the pupil must be the current record when
    // this is called. All three results are filled, but only ponderee is kept.
    TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
    const std::set<uint32_t>& choisies = c.D->MetaMatieresChoisies;
    if (c.Contexte.Mode == 1) {
        if (c.Toutes)
            CalculerMoyenneGeneraleAnnee(c.Contexte, 0, classe, nullptr, brute, ponderee, troisieme);
        else
            CalculerMoyennesEleveMetaMatiereAnnee(c.Contexte, choisies, 0, classe, brute, ponderee, troisieme);
    } else {
        if (c.Toutes)
            CalculerMoyenneGeneraleEleve(c.Contexte, 0, classe, brute, ponderee, troisieme);
        else
            CalculerMoyennesEleveMetaMatiere(c.Contexte, choisies, 0, classe, brute, ponderee, troisieme);
    }
    return ponderee;
}

TNote MoyenneClasseProfil(const CalculProfil& c) {
    // The class functions give troisieme before ponderee, the reverse of the pupil functions. Both
    // are TNote, so exchanging them would compile and return the wrong average.
    TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
    uint32_t rang = 0;
    if (!c.Toutes)
        CalculerMoyennesClasseMetaMatiere(c.Contexte, c.D->MetaMatieresChoisies, 0, brute, troisieme, ponderee);
    else if (c.Contexte.Mode == 1)
        CalculerMoyennesGeneralesClasse(c.Contexte, 0, 0, brute, rang, troisieme, ponderee);
    else
        CalculerMoyennesGeneralesClassePeriode(c.Contexte, 0, c.Contexte.Periodes.PeriodeAffichee, 0, brute, rang, troisieme,
                                              ponderee);
    return ponderee;
}

struct ClassesNiveauProfil {
    std::vector<uint32_t> Classes;
};

bool RappelClasseProfil(void* donnees) {
    static_cast<ClassesNiveauProfil*>(donnees)->Classes.push_back(NumeroCourant(UniteClasses()));
    // False lets the walk go on, so every class of the level is gathered.
    return false;
}

// Fills the class lists and the pupils' cache. The class numbers are gathered first, so the pupils
// are not read in the middle of the walk over the classes.
void CollecterClassesProfil(CalculProfil& c) {
    TDonneesProfilClasses& d = *c.D;
    ClassesNiveauProfil niveau;
    NiveauParcourirClasses(d.Niveau, RappelClasseProfil, &niveau);
    const SelectionPeriode& sel = c.Contexte.Periodes.Selection;
    for (uint32_t classe : niveau.Classes) {
        if (!ClasseSuitPeriodeProfil(c.Contexte, classe)) continue;
        std::vector<uint32_t> comptes;
        std::vector<EleveProfil> eleves;
        for (uint32_t numero : ElevesDeClasseEntreDates(classe, sel.DateDebut, sel.DateFin)) {
            // The pupil is made the current record because the service test, EleveCourant and the
            // average all work on it.
            SurEnregistrement(UniteEleves(), numero, [&] {
                // This leaves only the lambda: the pupil is skipped and the loop goes on with the
                // next one.
                if (!EleveSuitMatieresProfil(d.MetaMatieresChoisies)) return;
                const Eleve& e = EleveCourant();
                EleveProfil p;
                p.Numero = numero;
                // Only the value 1 counts as a girl. Any other value falls in the second row, so
                // the two sex rows together hold each counted pupil once.
                p.Fille = e.Sexe == 1;
                p.Redoublant = e.AnneeCourante.Redoublant != 0;
                int32_t mois = 0, jour = 0;
                DecoderDate(e.DateNaissance, p.AnneeNaissance, mois, jour);
                p.Etablissement = EtablissementOrigineProfil(e);
                p.Moyenne = MoyenneEleveProfil(c, classe);
                comptes.push_back(numero);
                eleves.push_back(p);
            });
        }
        // A class without a counted pupil gets no slot. The four additions below must stay
        // together, since slot i has to mean the same class in each list.
        if (comptes.empty()) continue;
        d.ElevesClasses.push_back(std::move(comptes));
        d.NumerosClasses.push_back(classe);
        d.Classes.push_back(PositionDansIndex(UniteClasses(), classe, kIndexNomClassesProfil));
        c.Eleves.push_back(std::move(eleves));
    }
}

// The row's average is the mean of its class averages, not of its pupils: one pupil at 10 in a
// class and thirty averaging 14 in another give 12. Both results start afresh, so the function can
// run again after classes are removed.
void FinirLigneProfil(TLigneProfil& l) {
    l.Total = 0;
    TListeNotes moyennes = ListeVideProfil();
    for (int32_t n : l.NombresClasses) l.Total += n;
    for (TNote m : l.MoyennesClasses) AjouterNoteProfil(moyennes, m);
    l.Moyenne = MoyenneListeProfil(moyennes);
}

// Builds one row from the pupils for whom dedans is true. Each class adds a slot even with no
// match, a count of 0 and kNoteSansValeur, which keeps the row aligned with the class lists. A
// pupil without a numeric average is counted but does not weigh on the mean.
template <class Appartient>
TLigneProfil RemplirLigneProfil(const CalculProfil& c, uint32_t rubrique, uint32_t categorie, Appartient&& dedans) {
    TLigneProfil l;
    l.Rubrique = rubrique;
    l.Categorie = categorie;
    for (const std::vector<EleveProfil>& classe : c.Eleves) {
        TListeNotes liste = ListeVideProfil();
        int32_t nombre = 0;
        for (const EleveProfil& e : classe) {
            if (!dedans(e)) continue;
            ++nombre;
            AjouterNoteProfil(liste, e.Moyenne);
        }
        l.NombresClasses.push_back(nombre);
        l.MoyennesClasses.push_back(MoyenneListeProfil(liste));
    }
    FinirLigneProfil(l);
    return l;
}

// A class with no numeric average among its girls nor its boys leaves every per-class list.
void RetirerClassesSansMoyenneProfil(CalculProfil& c, TLigneProfil& filles, TLigneProfil& garcons) {
    TDonneesProfilClasses& d = *c.D;
    // Going backwards keeps the indexes still to visit valid: with slots 1 and 3 to remove, 3 goes
    // first and 1 has not moved.
    for (size_t i = c.Eleves.size(); i-- > 0;) {
        if (filles.MoyennesClasses[i] != kNoteSansValeur || garcons.MoyennesClasses[i] != kNoteSansValeur) continue;
        for (TLigneProfil* l : {&filles, &garcons}) {
            l->NombresClasses.erase(l->NombresClasses.begin() + long(i));
            l->MoyennesClasses.erase(l->MoyennesClasses.begin() + long(i));
        }
        d.Classes.erase(d.Classes.begin() + long(i));
        d.NumerosClasses.erase(d.NumerosClasses.begin() + long(i));
        d.ElevesClasses.erase(d.ElevesClasses.begin() + long(i));
        c.Eleves.erase(c.Eleves.begin() + long(i));
    }
    // The totals still include the pupils of the removed classes, so both rows are finished again.
    FinirLigneProfil(filles);
    FinirLigneProfil(garcons);
    for (size_t i = 0; i < c.Eleves.size(); ++i) d.EffectifsComptes.push_back(filles.NombresClasses[i] + garcons.NombresClasses[i]);
}

// The sex rows come first because they decide which classes stay; the other rows are filled from
// the reduced cache and need no removal. They must also stay first in Lignes, where the total is
// read.
void ConstruireTableauProfil(CalculProfil& c) {
    TDonneesProfilClasses& d = *c.D;
    CollecterClassesProfil(c);
    if (c.Eleves.empty()) return;
    TLigneProfil filles = RemplirLigneProfil(c, kRubriqueProfilSexe, 1, [](const EleveProfil& e) { return e.Fille; });
    TLigneProfil garcons = RemplirLigneProfil(c, kRubriqueProfilSexe, 2, [](const EleveProfil& e) { return !e.Fille; });
    RetirerClassesSansMoyenneProfil(c, filles, garcons);
    if (c.Eleves.empty()) return;
    d.Lignes.push_back(std::move(filles));
    d.Lignes.push_back(std::move(garcons));

    // The sets drop duplicates and sort upwards, and a row's Categorie is the rank from 1 in that
    // order: births in 2010, 2008 and 2009 give 2008 as category 1 and 2010 as category 3.
    std::set<int32_t> annees;
    std::set<uint32_t> etablissements;
    for (const std::vector<EleveProfil>& classe : c.Eleves)
        for (const EleveProfil& e : classe) {
            annees.insert(e.AnneeNaissance);
            etablissements.insert(e.Etablissement);
        }
    d.AnneesNaissance.assign(annees.begin(), annees.end());
    d.Etablissements.assign(etablissements.begin(), etablissements.end());

    for (size_t i = 0; i < d.AnneesNaissance.size(); ++i) {
        const int32_t annee = d.AnneesNaissance[i];
        d.Lignes.push_back(RemplirLigneProfil(c, kRubriqueProfilAnneeNaissance, uint32_t(i + 1),
                                              [annee](const EleveProfil& e) { return e.AnneeNaissance == annee; }));
    }
    d.Lignes.push_back(RemplirLigneProfil(c, kRubriqueProfilRedoublant, 1, [](const EleveProfil& e) { return e.Redoublant; }));
    d.Lignes.push_back(RemplirLigneProfil(c, kRubriqueProfilRedoublant, 2, [](const EleveProfil& e) { return !e.Redoublant; }));
    // A pupil without a numeric average belongs to no band, though the other rubrics count him.
    for (int t = 1; t <= kNombreTranchesProfil; ++t)
        d.Lignes.push_back(RemplirLigneProfil(c, kRubriqueProfilTranche, uint32_t(t),
                                              [t](const EleveProfil& e) { return MoyenneDansTrancheProfil(e.Moyenne, t); }));
    for (size_t i = 0; i < d.Etablissements.size(); ++i) {
        const uint32_t etab = d.Etablissements[i];
        d.Lignes.push_back(RemplirLigneProfil(c, kRubriqueProfilEtablissement, uint32_t(i + 1),
                                              [etab](const EleveProfil& e) { return e.Etablissement == etab; }));
    }

    // Every counted pupil is either in the girls' row or in the boys' row, so the two totals add
    // up without overlap.
    d.TotalEleves = d.Lignes[0].Total + d.Lignes[1].Total;
    const SelectionPeriode& sel = c.Contexte.Periodes.Selection;
    for (uint32_t classe : d.NumerosClasses) {
        // Counts the class's pupils over the dates whether or not they follow a chosen subject, so
        // it can exceed EffectifsComptes for the same slot.
        d.EffectifsClasses.push_back(int32_t(CompterElevesDeClasse(classe, sel.DateDebut, sel.DateFin)));
        TNote moyenne = kNoteSansValeur;
        // MoyenneClasseProfil gets no class number; the class has to be the current record while
        // it runs.
        SurEnregistrement(UniteClasses(), classe, [&] { moyenne = MoyenneClasseProfil(c); });
        d.MoyennesClasses.push_back(moyenne);
    }
}

struct MetaMatieresNiveauProfil {
    std::set<uint32_t> MetaMatieres;
};

bool RappelMetaMatiereProfil(void* donnees) {
    static_cast<MetaMatieresNiveauProfil*>(donnees)->MetaMatieres.insert(NumeroCourant(UniteMetaMatieres()));
    return false;
}

// Resets the results but keeps the level. With avecSelection false, the chosen subjects and their
// total survive too. The cursor and its saved positions go as well, since they index rows that no
// longer exist.
void ViderProfil(TDonneesProfilClasses& d, bool avecSelection) {
    ligneCouranteProfil = -1;
    pileLignesProfil.clear();
    const uint32_t niveau = d.Niveau;
    // Moved out before the structure is overwritten below, which would lose the choice.
    std::set<uint32_t> choisies = std::move(d.MetaMatieresChoisies);
    const int32_t total = d.TotalMetaMatieres;
    d = TDonneesProfilClasses();
    d.Niveau = niveau;
    if (!avecSelection) {
        d.MetaMatieresChoisies = std::move(choisies);
        d.TotalMetaMatieres = total;
    }
}

} // namespace

void RemplirBornesProfilParDefaut() {
    // Each list is filled only when empty, so bounds already set are kept.
    if (BornesInfMoyenne.empty()) BornesInfMoyenne = {0, 5, 8, 10, 15};
    if (BornesSupMoyenne.empty()) BornesSupMoyenne = {5, 10, 12, 15, 20};
}

// A band is numbered from 1, and one missing from either bounds list holds nobody. The numeric
// test comes before the comparison, so a special mark's code is never taken for an average.
bool MoyenneDansTrancheProfil(TNote moyenne, int tranche) {
    if (tranche < 1 || size_t(tranche) > BornesInfMoyenne.size() || size_t(tranche) > BornesSupMoyenne.size()) return false;
    if (!NoteEstNumerique(moyenne)) return false;
    // Marks count in 256ths of a point, so a bound of 5 becomes 1280. The upper bound is excluded
    // below: with bounds 0 and 5, an average of 5.00 is outside the first band. Negative bounds
    // are raised to 0 before the unsigned conversion, which would turn them into huge values.
    const uint32_t bas = uint32_t(std::max(0, BornesInfMoyenne[size_t(tranche - 1)])) * 256;
    const uint32_t haut = uint32_t(std::max(0, BornesSupMoyenne[size_t(tranche - 1)])) * 256;
    // the last band holds its upper bound: an average of 20.00 falls in a band
    if (tranche == kNombreTranchesProfil) return bas <= moyenne && moyenne <= haut;
    return bas <= moyenne && moyenne < haut;
}

void InitialiserProfilClasses(bool avecSelection) {
    if (DonneesProfilClassesCourantes) ViderProfil(*DonneesProfilClassesCourantes, avecSelection);
}

void LibererProfilClasses(bool avecSelection) {
    if (DonneesProfilClassesCourantes) ViderProfil(*DonneesProfilClassesCourantes, avecSelection);
}

// With recalculerMatieres true the subjects are chosen afresh; with false the previous choice and
// total serve again. The return on null data comes before the table positions are saved, so each
// save keeps its matching restore.
void CalculerProfilClasses(bool recalculerMatieres) {
    TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
    if (!d) return;
    RemplirBornesProfilParDefaut();
    SauverPositionsTables();
    LibererProfilClasses(recalculerMatieres);
    InitialiserProfilClasses(recalculerMatieres);
    if (recalculerMatieres) {
        d->TotalMetaMatieres = int32_t(NiveauCompterMetaMatieres(d->Niveau));
        // An explicit selection leaves the total at the level's count: 3 subjects out of 12 make
        // Toutes false, and averages are then limited to those 3.
        if (!SelectionMetaMatieresProfil.empty()) {
            d->MetaMatieresChoisies = SelectionMetaMatieresProfil;
        } else {
            MetaMatieresNiveauProfil m;
            SurEnregistrement(UniteNiveaux(), d->Niveau, [&] { NiveauParcourirMetaMatieres(RappelMetaMatiereProfil, &m); });
            d->MetaMatieresChoisies = std::move(m.MetaMatieres);
            // The total is taken from the set just gathered, so Toutes is true in this branch.
            d->TotalMetaMatieres = int32_t(d->MetaMatieresChoisies.size());
        }
    }
    // Without any subject the table stays empty, but the positions are still restored.
    if (!d->MetaMatieresChoisies.empty()) {
        CalculProfil c;
        c.Contexte = ContexteCalculAffiche();
        c.D = d;
        c.Toutes = int32_t(d->MetaMatieresChoisies.size()) == d->TotalMetaMatieres;
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&c] { ConstruireTableauProfil(c); });
    }
    RestaurerPositionsTables();
}

// The slot counts from 0 in the order of the class lists. A true answer does not stop the walk;
// the result is the last one the callback gave, and false for an unknown slot.
bool ProfilParcourirElevesClasse(const std::function<bool()>& rappel, size_t emplacement) {
    const TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
    if (!d || emplacement >= d->ElevesClasses.size()) return false;
    bool resultat = false;
    for (uint32_t e : d->ElevesClasses[emplacement]) SurEnregistrement(UniteEleves(), e, [&] { resultat = rappel(); });
    return resultat;
}

// The index is checked against the rows at each call, so a cursor left out of range gives null.
const TLigneProfil* ProfilLigneCourante() {
    const TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
    if (!d || ligneCouranteProfil < 0 || size_t(ligneCouranteProfil) >= d->Lignes.size()) return nullptr;
    return &d->Lignes[size_t(ligneCouranteProfil)];
}

// Positions count from 1. An invalid one gives null and leaves the cursor where it was.
const TLigneProfil* ProfilAllerALaLigne(uint32_t position) {
    const TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
    if (!d || position == 0 || position > d->Lignes.size()) return nullptr;
    ligneCouranteProfil = int(position) - 1;
    return ProfilLigneCourante();
}

// Needs a current row first, so a walk starts with ProfilAllerALaLigne(1). On the last row it
// gives null and the cursor stays there.
const TLigneProfil* ProfilLigneSuivante() {
    const TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
    if (!d || ligneCouranteProfil < 0 || size_t(ligneCouranteProfil) + 1 >= d->Lignes.size()) return nullptr;
    ++ligneCouranteProfil;
    return ProfilLigneCourante();
}

void ProfilSauverPosition() { pileLignesProfil.push_back(ligneCouranteProfil); }

// Takes back the latest saved position, which may be -1 for no row. A new computation empties the
// stack, so a restore after it returns false.
bool ProfilRestaurerPosition() {
    if (pileLignesProfil.empty()) return false;
    ligneCouranteProfil = pileLignesProfil.back();
    pileLignesProfil.pop_back();
    return true;
}

int32_t ProfilNombreAnneesNaissance() {
    return DonneesProfilClassesCourantes ? int32_t(DonneesProfilClassesCourantes->AnneesNaissance.size()) : 0;
}

// Pupils without an establishment to show share the value 0, which counts as one entry here.
int32_t ProfilNombreEtablissements() {
    return DonneesProfilClassesCourantes ? int32_t(DonneesProfilClassesCourantes->Etablissements.size()) : 0;
}

void InitialiserCalculProfilClasse() {
    BornesInfMoyenne.clear();
    BornesSupMoyenne.clear();
    SelectionMetaMatieresProfil.clear();
}

void FinaliserCalculProfilClasse() {
    BornesInfMoyenne.clear();
    BornesSupMoyenne.clear();
    SelectionMetaMatieresProfil.clear();
    // The pointer is dropped without a delete, as the data belong to whoever set it.
    DonneesProfilClassesCourantes = nullptr;
    ligneCouranteProfil = -1;
    pileLignesProfil.clear();
}

} // namespace tvl
