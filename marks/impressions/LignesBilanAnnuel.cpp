/*
 * Builds the rows of a printed annual report, one pupil at a time, in a record store whose current
 * record serves as the line buffer. Commencer clears and numbers that buffer, Texte fills its
 * cells, and Ajouter appends it to the store; the buffer keeps the last row added, which the
 * grouping logic reads back. The page position decides when a page is padded with blank rows and
 * its headers repeated before a block. The table header sets the number of periods from the
 * pupil's class, and the columns, the absences and the orientation labels depend on it, so the
 * services come before those sections.
 */
#include "marks/impressions/LignesBilanAnnuel.h"

#include <cstring>

#include "foundation/ComparateursCles.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "objectdb/Traduction.h"
#include "print/panel/LiaisonFicheImpression.h"

namespace tvl {

namespace {

// The rows of the page header (pupil, class, empty) and of the table header (title, empty, spacer,
// column headers, empty).
constexpr uint32_t kLignesEntetePage = 3, kLignesEnteteTableau = 5;

// Trims spaces but not tabs or line breaks. A text made of spaces alone gives an empty string.
std::string SansEspacesAutour(const std::string& t) {
    const size_t debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// One less than the rows a service needs if it turns out to be the last: 4 service rows plus 3
// rows of general averages make 7, and the page test asks for one row more than the count given.
// The highest and lowest averages add a row apiece, so the result runs from 6 to 8.
uint32_t LignesBlocService(uint8_t options) {
    return 6 + ((options & kBilanAnnuelPlusHaute) ? 1 : 0) + ((options & kBilanAnnuelPlusBasse) ? 1 : 0);
}

} // namespace

// Period k sits in column 3 + k, and the optional columns close up behind the periods. With 3
// periods and both options on, the periods take 4 to 6, the annual average 7, the rank 8 and the
// appreciation 9; with both off the appreciation moves to 7. Annuelle and Rang are set only with
// their option, and callers test them before writing.
ColonnesBilanAnnuel ColonnesValeursBilanAnnuel(int32_t periodes, uint8_t options) {
    ColonnesBilanAnnuel c;
    int32_t suivante = 4 + periodes;
    if (options & kBilanAnnuelMoyenneAnnuelle) c.Annuelle = suivante++;
    if (options & kBilanAnnuelRang) c.Rang = suivante++;
    c.Appreciation = suivante;
    return c;
}

// Below this height a service block would not fit even right after fresh headers, and the
// reserving methods don't test again after a page change. Without the highest and lowest averages
// it is 3 + 5 + 6 + 1 = 15 rows, with both 17.
uint32_t LignesMinimalesBilanAnnuel(uint8_t options) {
    // A block of a lines starts on the page only when a + 1 rows are still free.
    return kLignesEntetePage + kLignesEnteteTableau + LignesBlocService(options) + 1;
}

// The buffer is zeroed because ViderLigneBilanAnnuel reads the number and the period count from it
// before the first row has been written.
TTableStockage* CreerDocumentBilanAnnuel() {
    TTableStockage* t = nullptr;
    CreerLignesImpression<LigneBilanAnnuelImp>(t);
    LigneBilanAnnuelImp& b = EnregistrementCourant<LigneBilanAnnuelImp>(t);
    std::memset(&b, 0, sizeof b);
    return t;
}

bool LireLigneBilanAnnuel(TTableStockage* lignes, uint32_t numero) {
    return LireLigneImpression<LigneBilanAnnuelImp>(lignes, numero);
}

ConstructeurBilanAnnuel::ConstructeurBilanAnnuel(TTableStockage* lignes, uint32_t lignesParPage, SourceBilanAnnuelImp& source,
                                                 bool avecAbsences, bool avecOrientations)
    : lignes_(lignes), r_(lignesParPage), source_(source), avecAbsences_(avecAbsences), avecOrientations_(avecOrientations) {}

LigneBilanAnnuelImp& ConstructeurBilanAnnuel::Ligne() { return EnregistrementCourant<LigneBilanAnnuelImp>(lignes_); }

// Wipes the cells, kind and grouping fields left by the previous row, so that nothing carries over
// into the next one. The number and period count survive the wipe.
void ConstructeurBilanAnnuel::ViderLigneBilanAnnuel() {
    LigneBilanAnnuelImp& l = Ligne();
    const uint32_t numero = l.Numero;
    const int32_t periodes = l.NombrePeriodes;
    std::memset(&l, 0, sizeof l);
    l.Numero = numero;
    l.NombrePeriodes = periodes;
}

// Starts a row in the buffer; it reaches the store only with Ajouter. The previous row's grouping
// is lost here, so whatever needs it must be read or marked beforehand.
void ConstructeurBilanAnnuel::Commencer(uint8_t genre) {
    ViderLigneBilanAnnuel();
    LigneBilanAnnuelImp& l = Ligne();
    l.Numero = ++n_;
    l.NombrePeriodes = periodes_;
    l.Genre = genre;
}

// Columns count from 1 and the array from 0. A column outside 1 to 10 is ignored silently.
void ConstructeurBilanAnnuel::Texte(int colonne, const std::string& texte) {
    if (colonne >= 1 && colonne <= 10) Ligne().Textes[size_t(colonne - 1)].Affecter(texte);
}

void ConstructeurBilanAnnuel::Ajouter() { StockageAjouterRecord(lignes_); }

void ConstructeurBilanAnnuel::AjouterLigne(uint8_t genre, const std::string& texte1) {
    Commencer(genre);
    if (!texte1.empty()) Texte(1, texte1);
    Ajouter();
}

void ConstructeurBilanAnnuel::AjouterLigneVideBilanAnnuel() { AjouterLigne(kBaVide); }

// Closes a run of services by rewriting the last row added. It must be called before another
// Commencer, otherwise the mark would land on the wrong row.
void ConstructeurBilanAnnuel::MarquerFinRegroupement(int32_t nombre) {
    // The buffer still holds the last line added, the store's current record.
    LigneBilanAnnuelImp& l = Ligne();
    l.FinRegroupement = 1;
    l.NombreRegroupement = nombre;
    StockageModifierRecord(lignes_);
}

// Adds blank rows up to the page height: at position 58 of 60 it adds two. At position 0 it would
// add a whole blank page, but both reserving methods have written a header by the time they call
// it.
void ConstructeurBilanAnnuel::CompleterPageBilanAnnuel() {
    const uint32_t n = Position();
    for (uint32_t k = n == 0 ? 0 : n; k < r_; ++k) AjouterLigneVideBilanAnnuel();
}

// With 60 rows per page and a = 6, position 53 still passes (59 < 60) while 54 counts as past the
// end.
bool ConstructeurBilanAnnuel::DepasseFinDePageBilanAnnuel(uint32_t a) const { return Position() + a >= r_; }

// Makes room for a block inside the marks table, so a new page repeats the table header as well as
// the page header. This can rewrite periodes_, so column positions are worked out after the call.
void ConstructeurBilanAnnuel::ReserverLignesTableauBilanAnnuel(uint32_t a) {
    if (Position() == 0) {
        AjouterEntetePageBilanAnnuel();
        AjouterEnteteTableauBilanAnnuel();
    }
    if (Position() + a >= r_) {
        CompleterPageBilanAnnuel();
        AjouterEntetePageBilanAnnuel();
        AjouterEnteteTableauBilanAnnuel();
    }
}

// Same page test for the sections after the marks table: a new page gets the page header alone.
void ConstructeurBilanAnnuel::ReserverLignesBilanAnnuel(uint32_t a) {
    if (Position() == 0) AjouterEntetePageBilanAnnuel();
    if (Position() + a >= r_) {
        CompleterPageBilanAnnuel();
        AjouterEntetePageBilanAnnuel();
    }
}

// Writes three rows, the number that kLignesEntetePage counts; a row added or removed here must
// change that constant too.
void ConstructeurBilanAnnuel::AjouterEntetePageBilanAnnuel() {
    Commencer(kBaEleve);
    Texte(1, source_.TexteEleve());
    Texte(2, TraduireCle("EcnMoyenneEleveAnnee") + " " + source_.LibelleAnnee());
    Ajouter();
    AjouterLigne(kBaClasse, source_.TexteClasse());
    AjouterLigneVideBilanAnnuel();
}

// Writes the five rows counted by kLignesEnteteTableau and sets periodes_, which Commencer copies
// into the rows that follow.
void ConstructeurBilanAnnuel::AjouterEnteteTableauBilanAnnuel() {
    // Every pupil's count from his own class: a class of the continuous scheme has the year alone,
    // never the count of the pupil printed before him.
    switch (source_.GenreNotationClasse()) {
    case 1:
        periodes_ = 3;
        break;
    case 2:
        periodes_ = 2;
        break;
    default:
        periodes_ = 1;
        break;
    }
    AjouterLigne(kBaTitreSection, TraduireCle("EcnImpBilanAnnuelNoteEtMoyenne"));
    AjouterLigneVideBilanAnnuel();
    AjouterLigne(kBaAvantEntetes);
    Commencer(kBaEntetes);
    Texte(1, TraduireCle("EcnImpBilanAnnuelServices"));
    static const char* const kTrimestres[] = {"EcnImpBilanAnnuelTrim1", "EcnImpBilanAnnuelTrim2", "EcnImpBilanAnnuelTrim3"};
    static const char* const kSemestres[] = {"EcnImpBilanAnnuelSem1", "EcnImpBilanAnnuelSem2"};
    // The label arrays are read only when their length matches periodes_; a single period takes
    // the year label instead.
    for (int32_t k = 1; k <= periodes_; ++k)
        Texte(3 + k, TraduireCle(periodes_ == 3 ? kTrimestres[k - 1] : periodes_ == 2 ? kSemestres[k - 1] : "EcnImpBilanAnnuelAnnee"));
    const ColonnesBilanAnnuel c = ColonnesValeursBilanAnnuel(periodes_, source_.Options());
    if (c.Annuelle) Texte(c.Annuelle, TraduireCle("EcnImpBilanAnnuelAppreciationAnnuelleMoy"));
    if (c.Rang) Texte(c.Rang, TraduireCle("EcnAffBulletinRangEleve"));
    Texte(c.Appreciation, TraduireCle("EcnImpBilanAnnuelAppreciationAnnuelle"));
    Ajouter();
    AjouterLigneVideBilanAnnuel();
}

// Expects the page header to be in place already, since it begins directly with the table header.
void ConstructeurBilanAnnuel::AjouterServicesBilanAnnuel() {
    const uint8_t options = source_.Options();
    const uint32_t f = LignesBlocService(options);
    AjouterEnteteTableauBilanAnnuel();
    // e counts the services in the current run of one grouping on the current page.
    int32_t e = 1;
    const uint32_t nombre = source_.NombreLignes();
    for (uint32_t i = 1; i <= nombre; ++i) {
        // The getters used below take no row number, so they rely on AllerLigne having moved the
        // source to row i. Rows that can't be reached or aren't displayed leave the run untouched.
        if (!source_.AllerLigne(i) || !source_.LigneAffichee()) continue;
        const int32_t regroupement = source_.PositionRegroupement();
        // Once a service has been printed, Ligne() still holds its last row, so its grouping can
        // be compared with the new one. This has to come before the reservation below, which may
        // add padding and headers and overwrite the buffer.
        if (i > 1 && (Ligne().PositionRegroupement > 0 || DepasseFinDePageBilanAnnuel(f))) {
            // A run of one grouping ends at a change of grouping and at a page break: each page
            // gets its own label.
            if (regroupement != Ligne().PositionRegroupement || DepasseFinDePageBilanAnnuel(f)) {
                // For groupings 2, 2, 5 on one page, the second service raises e to 2; the third
                // differs, so the second one's last row is marked with 2 and e restarts at 1.
                MarquerFinRegroupement(e);
                e = 1;
            } else {
                ++e;
            }
        }
        // Reserved for each service in turn, as any of them may be the last one and be followed by
        // the averages.
        ReserverLignesTableauBilanAnnuel(f);
        const ColonnesBilanAnnuel c = ColonnesValeursBilanAnnuel(periodes_, options);

        Commencer(kBaService);
        if (regroupement > 0) Ligne().PositionRegroupement = regroupement;
        Texte(1, source_.LibelleMatiere());
        for (int32_t k = 1; k <= periodes_; ++k) Texte(3 + k, source_.MoyenneEleve(k));
        // The period after the last one stands for the whole year: index 4 with three periods, 2
        // with a single one.
        if (c.Annuelle) Texte(c.Annuelle, source_.MoyenneEleve(periodes_ + 1));
        if (c.Rang) Texte(c.Rang, source_.Rang() ? std::to_string(source_.Rang()) : "-");
        std::string appreciation;
        // Trimming at each step keeps empty appreciation lines from leaving stray spaces: an empty
        // line followed by "Bon" gives "Bon".
        for (int32_t k = 1; k <= source_.NombreLignesAppreciation(); ++k)
            appreciation = SansEspacesAutour(appreciation + " " + source_.Appreciation(k));
        Texte(c.Appreciation, appreciation);
        Ajouter();

        Commencer(kBaEnseignant);
        if (regroupement > 0) Ligne().PositionRegroupement = regroupement;
        if (source_.AfficherEnseignant()) Texte(1, source_.Enseignant());
        Ajouter();
        AjouterLigneVideBilanAnnuel();

        // The last row of the block carries the grouping's name, and it is also the row that
        // MarquerFinRegroupement marks when the run ends here.
        Commencer(kBaClasseService);
        if (regroupement > 0) {
            Ligne().PositionRegroupement = regroupement;
            Ligne().NomRegroupement.Affecter(source_.Regroupement());
        }
        if (options & kBilanAnnuelMoyenneClasse) {
            Texte(1, TraduireCle("EcnImpBilanAnnuelMoyenneClasse"));
            for (int32_t k = 1; k <= periodes_; ++k) Texte(3 + k, source_.MoyenneClasse(k));
            if (c.Annuelle) Texte(c.Annuelle, source_.MoyenneClasse(periodes_ + 1));
        }
        // Added even without the class average, which keeps the block at the four rows the
        // reservation counts on.
        Ajouter();
    }
    // The loop closes a run only when another service follows, so the final one is closed here,
    // before the averages reuse the buffer.
    if (Ligne().PositionRegroupement > 0) MarquerFinRegroupement(e);

    // The general averages stay on the page of the last service (f kept room for them).
    const ColonnesBilanAnnuel c = ColonnesValeursBilanAnnuel(periodes_, options);
    // quelle selects the set of averages: 0 for the pupil, 1 for the class, 2 for the highest and
    // 3 for the lowest.
    auto valeurs = [&](int quelle) {
        for (int32_t k = 1; k <= periodes_; ++k) Texte(3 + k, source_.MoyenneGenerale(quelle, k));
        if (c.Annuelle) Texte(c.Annuelle, source_.MoyenneGenerale(quelle, periodes_ + 1));
    };
    Commencer(kBaMoyennesEleve);
    Texte(1, source_.TexteEleve());
    valeurs(0);
    if (c.Rang) Texte(c.Rang, source_.RangGeneral() ? std::to_string(source_.RangGeneral()) : "-");
    Ajouter();
    AjouterLigne(kBaTitreMoyennes, TraduireCle("EcnAffBilanAnnuelMoyennes"));
    const bool haute = options & kBilanAnnuelPlusHaute, basse = options & kBilanAnnuelPlusBasse;
    // The last row of the averages has its own kind. With the highest average but not the lowest,
    // the class row is kBaGeneraleSuivie and the highest row kBaGeneraleDerniere.
    Commencer(haute || basse ? kBaGeneraleSuivie : kBaGeneraleDerniere);
    if (options & kBilanAnnuelMoyenneClasse) {
        Texte(1, source_.TexteComboClasse());
        valeurs(1);
    }
    Ajouter();
    if (haute) {
        Commencer(basse ? kBaGeneraleSuivie : kBaGeneraleDerniere);
        Texte(1, TraduireCle("EcnAffBilanAnnuelMoyenneHaute"));
        valeurs(2);
        Ajouter();
    }
    if (basse) {
        Commencer(kBaGeneraleDerniere);
        Texte(1, TraduireCle("EcnAffBilanAnnuelMoyenneBasse"));
        valeurs(3);
        Ajouter();
    }
    AjouterLigneVideBilanAnnuel();
    AjouterLigneVideBilanAnnuel();
}

void ConstructeurBilanAnnuel::AjouterAbsencesBilanAnnuel() {
    // Five heading rows plus two per period: 5 + 2 x 3 = 11 with three periods. The two closing
    // blank rows are not counted.
    ReserverLignesBilanAnnuel(11);
    AjouterLigne(kBaTitreSection, TraduireCle("EcnImpBilanAnnuelAbsencesEtRetards"));
    AjouterLigneVideBilanAnnuel();
    Commencer(kBaAbsencesEntete1);
    Texte(4, TraduireCle("EcnImpBilanAnnuelAbsencesDemiJournee"));
    Ajouter();
    Commencer(kBaAbsencesEntete2);
    Texte(1, TraduireCle("EcnImpBilanAnnuelPeriode"));
    Texte(10, TraduireCle("EcnImpBilanAnnuelRetards"));
    Ajouter();
    Commencer(kBaAbsencesEntete3);
    Texte(4, TraduireCle("EcnImpBilanAnnuelTotal"));
    Texte(6, TraduireCle("EcnImpBilanAnnuelRecevables"));
    Texte(8, TraduireCle("EcnImpBilanAnnuelNonRecevables"));
    Ajouter();
    // The figures of the pupil printed, computed for him.
    const std::vector<AbsencesPeriodeImp> absences = source_.Absences();
    for (int32_t p = 1; p <= periodes_; ++p) {
        Commencer(kBaAbsencesPeriode);
        // The source may return fewer entries than there are periods; the missing ones still get a
        // row, with empty cells.
        if (size_t(p) <= absences.size()) {
            const AbsencesPeriodeImp& a = absences[size_t(p - 1)];
            Texte(1, a.Libelle);
            Texte(4, a.DemiJournees);
            Texte(6, a.Justifiees);
            Texte(8, a.NonJustifiees);
            Texte(10, a.Retards);
        }
        Ajouter();
        AjouterLigneVideBilanAnnuel();
    }
    AjouterLigneVideBilanAnnuel();
    AjouterLigneVideBilanAnnuel();
}

void ConstructeurBilanAnnuel::AjouterOrientationsBilanAnnuel() {
    ReserverLignesBilanAnnuel(17);
    AjouterLigne(kBaTitreSection, TraduireCle("EcnImpBilanAnnuelOrientations"));
    AjouterLigneVideBilanAnnuel();
    AjouterLigne(kBaOrientationHaut);
    Commencer(kBaOrientationEntetes);
    Texte(2, TraduireCle("EcnImpBilanAnnuelDemandeDeLaFamille"));
    Texte(7, TraduireCle("EcnImpBilanAnnuelConseilDeClasse"));
    Ajouter();
    AjouterLigne(kBaOrientationBas);
    for (uint8_t s = 1; s <= 2; ++s) {
        for (uint32_t w = 1; w <= 4; ++w) {
            // The four kinds after kBaOrientationBas must stay consecutive and in wish order,
            // since the kind is computed from w.
            Commencer(uint8_t(kBaOrientationBas + w));
            if (w == 1) {
                // The two rounds are labelled as both semesters, or as the second and third terms.
                // With a single period the cell stays empty.
                const char* cle = periodes_ == 2 ? (s == 1 ? "EcnImpBilanAnnuelS1" : "EcnImpBilanAnnuelS2")
                                  : periodes_ == 3 ? (s == 1 ? "EcnImpBilanAnnuelT2" : "EcnImpBilanAnnuelT3")
                                                   : nullptr;
                if (cle) Texte(1, TraduireCle(cle));
            }
            Texte(2, std::to_string(w));
            std::string libelle, avis;
            if (source_.Voeu(w, s, libelle, avis)) {
                Texte(3, libelle);
                Texte(7, avis);
            }
            // The council's answer appears once per round, beside the first wish. It is read as
            // wish 1 of stage 3 for the first round and stage 4 for the second; if there is none,
            // the label stands alone.
            if (w == 1) {
                std::string conseil, avisConseil;
                if (!source_.Voeu(1, uint8_t(s == 1 ? 3 : 4), conseil, avisConseil)) conseil.clear();
                Texte(8, TraduireCle(s == 1 ? "EcnImpBilanAnnuelAvis" : "EcnImpBilanAnnuelDecision") + conseil);
            }
            Ajouter();
            AjouterLigneVideBilanAnnuel();
        }
    }
}

// The page header is written at the current position without a test, so the document must stand at
// the start of a page on entry.
void ConstructeurBilanAnnuel::AjouterBilanAnnuelEleve() {
    AjouterEntetePageBilanAnnuel();
    AjouterServicesBilanAnnuel();
    if (avecAbsences_) AjouterAbsencesBilanAnnuel();
    if (avecOrientations_) AjouterOrientationsBilanAnnuel();
}

} // namespace tvl
