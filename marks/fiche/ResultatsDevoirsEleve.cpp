/*
 * Builds the table of one pupil's marks in a service and serves it through a cursor.
 * ConstruireResultatsDevoirsEleve walks the service's tests, where RdvRappelDevoir turns each kept
 * test into one or two rows, then adds one average row per period, fills the yearly figures and
 * sorts. Rows, cursor and the built flag are shared state, and the lookups rely on the final order
 * by period and date. Averages depend on the calculation context and on the tables' current
 * records, so both are set up around the calls.
 */
#include "marks/fiche/ResultatsDevoirsEleve.h"

#include <algorithm>

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

ResultatsAnneeEleve ResultatsAnnee;

namespace {

// Separates a built table from a released one: the position functions refuse to work while it is
// false.
bool Construite = false;
std::vector<ResultatDevoirEleve> LignesResultatsDevoirsEleve;
size_t Curseur = 0;

struct Construction {
    uint32_t Eleve = 0;
    uint32_t Classe = 0;
    bool ServiceBonus = false;
};

Service LireServiceRdv(uint32_t numero) {
    Service s{};
    SurEnregistrement(UniteServices(), numero, [&] { s = ServiceCourant(); });
    return s;
}

// Only a sub-service gets a name, cut to a std::string length of 20 at most; a main service gives
// an empty text.
std::string NomSousMatiere(const Service& s) {
    if (s.Principal) return {};
    std::string nom;
    if (const auto lu = LireEnregistrement<SousMatiere>(s.Matiere)) nom = lu->Libelle.Texte();
    return nom.substr(0, 20);
}

bool SurMoitiePeriode(uint32_t rang, uint32_t service, uint8_t genre) {
    // Turns the rank back into a period number: with semesters, rank 2 gives 4 + 2 - 1 = 5.
    const uint32_t periode = genre == 1 ? rang : genre == 2 ? kPeriodeS1 + rang - 1 : kPeriodeAnnee;
    TPositionSauvee position(UniteRelationsPeriodeService().Table());
    return ChercherRelationPeriodeService(periode, service) && RelationPeriodeServiceCourante().UniquementNotesSupA10 != 0;
}

// A list without any numeric mark (empty, or only codes) has neither: the lists answer 0 and 0xFFFF
// there, which would show a highest of 0.00.
void ExtremesDe(const TListeNotes& liste, TNote& haute, TNote& basse) {
    if (liste.NombreNormales + liste.NombreBonus + liste.NombreOptionnelles == 0) {
        haute = basse = kNoteSansValeur;
        return;
    }
    haute = ListeNotesPlusHauteNote(liste);
    basse = ListeNotesPlusBasseNote(liste);
}

// A standard period's rank in its scheme: trimesters 1-3 as themselves, semesters 1 and 2 as 1
// and 2, the year as 1; 0 for any other period (the period selection's own rank gives 1 there).
uint32_t RangPeriodeResultat(uint32_t periode) {
    switch (periode) {
    case kPeriodeT1:
    case kPeriodeT2:
    case kPeriodeT3:
        return periode;
    case kPeriodeS1:
        return 1;
    case kPeriodeS2:
        return 2;
    case kPeriodeAnnee:
        return 1;
    default:
        return 0;
    }
}

// Called on each test of the walk, with the test and its service link as current records. Returns
// false on every path, so the result does not tell whether a row was added.
bool RdvRappelDevoir(void* donnees) {
    const Construction& c = *static_cast<const Construction*>(donnees);
    const RelationDevoirService lien = RelationDevoirServiceCourante();
    const Devoir d = DevoirEnCours();
    // A pupil who changed class keeps only the tests dated while he was in the chosen class, and
    // only if he followed the service on that very day.
    if (LireClasseEleveCourantALaDate(d.Date) != c.Classe) return false;
    if (!EleveSuitServiceEntreDates(c.Eleve, lien.Service, c.Classe, d.Date, d.Date)) return false;
    bool duPremier = true;
    uint32_t rang = RangPeriodeResultat(lien.PeriodePrincipale);
    // The secondary period serves when the main one has no rank; duPremier then becomes false so
    // that the same period is not added again below.
    if (rang == 0) {
        rang = RangPeriodeResultat(lien.PeriodeSecondaire);
        duPremier = false;
    }
    if (rang == 0) return false;

    const Service s = LireServiceRdv(lien.Service);
    ResultatDevoirEleve r;
    r.Periode = rang;
    r.SousMatiere = NomSousMatiere(s);
    r.Date = d.Date;
    r.Bareme = d.Bareme != 0 ? d.Bareme : kNoteVingt;
    const bool surMoitie = SurMoitiePeriode(rang, lien.Service, LireGenreNotationClasse(c.Classe));
    // An optional test counts either as optional or as bonus according to its own setting, but a
    // bonus service sets bonus as well, so both flags can be true together.
    const bool optionnelle = d.Facultatif && !d.FacultatifCommeBonus;
    const bool bonus = (d.Facultatif && d.FacultatifCommeBonus) || s.Bonus;
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    struct Collecte {
        TListeNotes* Liste;
        const Devoir* D;
        bool Optionnelle, Bonus, SurMoitie;
    } collecte{&liste, &d, optionnelle, bonus, surMoitie};
    const uint32_t numeroDevoir = NumeroCourant(UniteTableDevoirs());
    {
        // The walk and the pupil's lookup both move the marks table, so they share one saved
        // position.
        TPositionSauvee position(UniteNotesDEleve().Table());
        NotesDEleveParcourirDevoirDonne(
            numeroDevoir,
            [](void* x) {
                auto& k = *static_cast<Collecte*>(x);
                ListeNotesAjouter(NoteDEleveCourante().Note, k.D->Coefficient, k.Optionnelle, k.Bonus, k.SurMoitie,
                                  k.D->Bareme != 0 ? k.D->Bareme : kNoteVingt, k.D->RamenerSur20 != 0, *k.Liste);
                return false;
            },
            &collecte);
        r.Eleve = NotesDEleveChercher(numeroDevoir, c.Eleve) ? NoteDEleveCourante().Note : kNoteSansValeur;
    }
    ExtremesDe(liste, r.Haute, r.Basse);
    // The average is the one held in the test record, while the extremes come from the marks just
    // collected.
    r.Moyenne = d.Moyenne;
    LignesResultatsDevoirsEleve.push_back(r);
    // A test attached to two periods appears in both: main period 1 with secondary period 2 gives
    // two rows that differ only by rank. The bounds exclude a secondary period that is 0 or the
    // whole year.
    if (duPremier && lien.PeriodeSecondaire >= kPeriodeT1 && lien.PeriodeSecondaire <= kPeriodeS2) {
        r.Periode = RangPeriodeResultat(lien.PeriodeSecondaire);
        LignesResultatsDevoirsEleve.push_back(r);
    }
    return false;
}

// The averages of the pupils of the current service over the selection's dates, with the class given.
TListeNotes MoyennesDesEleves(uint32_t classe, bool annee) {
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    const uint32_t service = NumeroCourant(UniteServices());
    std::vector<uint32_t> eleves;
    struct Ramasse {
        std::vector<uint32_t>* Eleves;
    } ramasse{&eleves};
    // Outside the yearly case the dates come from the shared selection, so the caller must choose
    // its period beforehand.
    double debut = AffichagePeriodes.Selection.DateDebut, fin = AffichagePeriodes.Selection.DateFin;
    if (annee) {
        const CalendrierBase cal = LireCalendrier();
        debut = cal.PremierJour;
        // The first day plus 364 covers 365 days, both ends included.
        fin = cal.PremierJour + 364;
    }
    {
        TPositionSauvee position(UniteEleves().Table());
        // The pupils are collected first and their averages computed after the walk, once the
        // pupils table is back in place.
        ServiceParcourirEleves(
            [](void* x) {
                static_cast<Ramasse*>(x)->Eleves->push_back(NumeroCourant(UniteEleves()));
                return false;
            },
            &ramasse, debut, fin);
    }
    for (uint32_t e : eleves) {
        const MoyennesTrois m =
            annee ? MoyennesEleveServiceAnnee(ContexteCalculAffiche(), e, service, 0, classe)
                  : MoyennesEleveService(e, service, 0, classe, true, true);
        ListeNotesAjouter(m.Ponderee, kNoteUn, false, false, false, kNoteVingt, false, liste);
    }
    return liste;
}

// Adds the period's own row. Its date stays 0, which sorts it ahead of the period's tests and lets
// TrouverResultatDevoir recognise it.
void AjouterResultatPeriode(uint32_t rang, uint8_t genre, uint32_t classe, uint32_t eleve) {
    GardeContexteCalcul garde;
    const uint32_t periode = genre == 1 ? rang : genre == 2 ? kPeriodeS1 + rang - 1 : kPeriodeAnnee;
    ChoisirPeriodeCalcul(2, periode);
    ResultatDevoirEleve r;
    r.Periode = rang;
    r.Bareme = 0;
    ExtremesDe(MoyennesDesEleves(classe, false), r.Haute, r.Basse);
    TNote brute = kNoteSansValeur, ponderee = kNoteSansValeur, troisieme = kNoteSansValeur;
    CalculerMoyennesServiceEleves(ContexteCalculAffiche(), 0, classe, true, true, brute, ponderee, troisieme);
    r.Moyenne = ponderee;
    r.Eleve = MoyennesEleveService(eleve, NumeroCourant(UniteServices()), 0, classe, true, true).Ponderee;
    LignesResultatsDevoirsEleve.push_back(r);
}

void CalculerResultatsAnnee(uint32_t classe, uint32_t service, uint32_t eleve) {
    GardeContexteCalcul garde;
    // The whole year's selection: every pupil of the year is one of the class's.
    ChoisirPeriodeCalcul(1, kPeriodeAnnee);
    // Reset first, so that without a valid service the averages show no value instead of the
    // previous pupil's.
    ResultatsAnnee = ResultatsAnneeEleve{};
    if (service != 0 && EnregistrementExiste(UniteServices(), service)) {
        ResultatsAnnee.Eleve =
            MoyennesEleveServiceAnnee(ContexteCalculAffiche(), eleve, service, 0, classe).Ponderee;
        // MoyennesDesEleves reads the services table's current record, which need not be the
        // service selected on the screen.
        SurEnregistrement(UniteServices(), service, [&] {
            ExtremesDe(MoyennesDesEleves(classe, true), ResultatsAnnee.Haute, ResultatsAnnee.Basse);
        });
        SurEnregistrement(UniteClasses(), classe, [&] {
            uint32_t rangClasse = 0;
            TNote t = kNoteSansValeur, p = kNoteSansValeur, b = kNoteSansValeur;
            CalculerMoyennesClasseServiceAnnee(ContexteCalculAffiche(), service, 0, rangClasse, t, p, b);
            ResultatsAnnee.Classe = p;
        });
    }
    // The class's period coefficients.
    const uint8_t genre = LireGenreNotationClasse(classe);
    const uint32_t premiere = genre == 1 ? kPeriodeT1 : kPeriodeS1;
    const uint32_t nombre = genre == 1 ? 3 : genre == 2 ? 2 : 0;
    for (uint32_t i = 0; i < nombre; ++i) {
        ResultatsAnnee.CoefficientsPeriodes[i] = RecupererCoefficientPeriodeClasse(classe, premiere + i);
        // Compared with the first coefficient only: 256, 256, 512 sets the flag on the third. With
        // semesters the third keeps its default and is not compared.
        if (ResultatsAnnee.CoefficientsPeriodes[i] != ResultatsAnnee.CoefficientsPeriodes[0])
            ResultatsAnnee.CoefficientsDifferents = true;
    }
}

} // namespace

void ConstruireResultatsDevoirsEleve(uint32_t classeChoisie, uint32_t serviceSelectionne) {
    // The class's figures of each period and of the year read the same pupils' averages, and each
    // of them asks which classes have pupils at each test's date: computed once for this pupil's
    // table, again for the next (the marks may have changed in between).
    GardeFiguresClasses figures;
    LignesResultatsDevoirsEleve.clear();
    Curseur = 0;
    Construite = true;
    Construction c;
    c.Eleve = NumeroCourant(UniteEleves());
    c.Classe = classeChoisie;
    {
        TPositionSauvee devoirs(UniteTableDevoirs().Table());
        TPositionSauvee liens(UniteRelationsDevoirService().Table());
        PourChaqueDevoirDuService(RdvRappelDevoir, &c, true, false, false, false, nullptr, nullptr);
    }
    const uint8_t genre = LireGenreNotationClasse(classeChoisie);
    const uint32_t periodes = genre == 1 ? 3 : genre == 2 ? 2 : 1;
    for (uint32_t n = 1; n <= periodes; ++n) AjouterResultatPeriode(n, genre, classeChoisie, c.Eleve);
    CalculerResultatsAnnee(classeChoisie, serviceSelectionne, c.Eleve);
    // Dates 0, 45200 and 45230 put the period's row first, then its tests. Stability keeps tests
    // of the same day in the order of the walk.
    std::stable_sort(LignesResultatsDevoirsEleve.begin(), LignesResultatsDevoirsEleve.end(), [](const ResultatDevoirEleve& a, const ResultatDevoirEleve& b) {
        return a.Periode != b.Periode ? a.Periode < b.Periode : a.Date < b.Date;
    });
}

bool TrouverResultatDevoir(uint32_t periode) {
    if (!Construite) return false;
    // A binary search, valid only on sorted rows. The cursor moves even when the answer is false:
    // with row periods 1, 1, 2, asking for 2 gives index 2, and asking for 3 gives index 3, past
    // the end.
    Curseur = size_t(std::lower_bound(LignesResultatsDevoirsEleve.begin(), LignesResultatsDevoirsEleve.end(), periode,
                                      [](const ResultatDevoirEleve& r, uint32_t p) {
                                          return r.Periode < p || (r.Periode == p && r.Date < 0);
                                      }) -
                     LignesResultatsDevoirsEleve.begin());
    return Curseur < LignesResultatsDevoirsEleve.size() && LignesResultatsDevoirsEleve[Curseur].Periode == periode && LignesResultatsDevoirsEleve[Curseur].Date == 0;
}

uint32_t CompterResultatsSuivants(uint32_t periode) {
    const size_t garde = Curseur;
    uint32_t n = 0;
    // The count stops at the next period's own row, whose date is 0. The search moves the cursor,
    // hence the copy put back afterwards.
    if (TrouverResultatDevoir(periode))
        for (size_t i = Curseur + 1; i < LignesResultatsDevoirsEleve.size() && LignesResultatsDevoirsEleve[i].Date > 0; ++i) ++n;
    Curseur = garde;
    return n;
}

const ResultatDevoirEleve* ResultatDevoirCourant() { return Construite && Curseur < LignesResultatsDevoirsEleve.size() ? &LignesResultatsDevoirsEleve[Curseur] : nullptr; }

// Steps into the next period without stopping, so a caller that wants one period has to bound its
// loop, for example with CompterResultatsSuivants. From the last row the cursor moves past the end
// and the answer is false.
bool ResultatDevoirSuivant() {
    if (!Construite || Curseur >= LignesResultatsDevoirsEleve.size()) return false;
    ++Curseur;
    return Curseur < LignesResultatsDevoirsEleve.size();
}

const std::vector<ResultatDevoirEleve>& ResultatsDevoirsEleve() { return LignesResultatsDevoirsEleve; }

// Returns the table to its state before a build; ResultatsAnnee keeps its last figures.
void LibererTableResultatsDevoirs() {
    LignesResultatsDevoirsEleve.clear();
    LignesResultatsDevoirsEleve.shrink_to_fit();
    Curseur = 0;
    Construite = false;
}

} // namespace tvl
