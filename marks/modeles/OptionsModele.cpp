/*
 * Declares the editor's check boxes as data and holds the rules that run when one is clicked. A
 * box reaches its template field through a small accessor function, so AppliquerOption can first
 * adjust the fields tied to the box, then store the box's own value, without knowing which field
 * it is. It works on the buffer it is given and reports in EffetOption what the caller must do
 * next, such as write the buffer or open the period choice. The second half handles period sets,
 * kept in the template as two bytes and handled as a 16-bit mask where row n is bit n-1.
 */
#include "marks/modeles/OptionsModele.h"

#include <cstdio>

namespace tvl {

namespace {

using L_OptionsModele = LienOption;
using S = SuiteOption;

// Turns a field expression into a lambda without captures, which converts to the plain function
// pointer ChampOption. The expression may go through an array, as in Pied[3].Affichee, but it must
// name a uint8_t, since a reference to the field itself is returned.
#define CHAMP(expr) [](Bulletin& r) -> uint8_t& { return r.expr; }

// Captions without a key stand in the program's code page.
const std::vector<OptionModele> kOptionsModele = {
    // header: class
    {"CheckBoxEffectif", "EcnModelesBulletinsEffectif", nullptr, kOngletEnTete, "GroupBoxEnTeteClasse", CHAMP(EffectifClasse), 1, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxMEF", "EcnModelesBulletinsMEF", nullptr, kOngletEnTete, "GroupBoxEnTeteClasse", CHAMP(CodeMEF), 0, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxProf", "EcnModelesBulletinsProfPrincipal", nullptr, kOngletEnTete, "GroupBoxEnTeteClasse", CHAMP(ProfesseurPrincipal), 2, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxDateConseil", "EcnModelesBulletinsConseil", nullptr, kOngletEnTete, "GroupBoxEnTeteClasse", CHAMP(DateConseil), 2, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxDate", "TvlConstDate", nullptr, kOngletEnTete, "GroupBoxEnTeteClasse", CHAMP(Date), 2, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    // header: pupil
    {"CheckBoxNaissance", "EcnModelesBulletinsNaissance", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(DateNaissance), 1, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxRegime", "EcnModelesBulletinsRegime", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(Regime), 1, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxNoNational", "EcnModelesBulletinsNoNational", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(INE), 1, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxRedoublant", "EcnModelesBulletinsRedoublant", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(Redoublant), 1, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxEtabPrecedent", "EcnModelesBulletinsEtabPrecedent", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(EtablissementPrecedent), 0, nullptr, L_OptionsModele::Aucun, S::Rien, false, 0, 0},
    {"CheckBoxPhoto", "EcnModelesBulletinsAjouterPhotoEleve", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(Photo), 0, nullptr, L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxAbsences", "EcnModelesBulletinsAbsences", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(AbsencesEntete), 1, nullptr, L_OptionsModele::AbsencesEntete, S::Recharger, false, 0, 0},
    {"CBPreciserAbs", "EcnModelesBulletinsPreciserAbsences", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(AbsencesNonJustifieesEntete), 0, CHAMP(AbsencesEntete), L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxHCoursManquees", "EcnAffBulletinPreciserHCoursManquees", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(CoursManquesEntete), 0, CHAMP(AbsencesEntete), L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxRetards", "EcnModelesBulletinsRetards", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(RetardsEntete), 1, nullptr, L_OptionsModele::RetardsEntete, S::Recharger, false, 0, 0},
    {"CBPreciserRetards", "EcnModelesBulletinsPreciserRetards", nullptr, kOngletEnTete, "GroupBoxEnTeteEleve", CHAMP(RetardsNonJustifiesEntete), 0, CHAMP(RetardsEntete), L_OptionsModele::Aucun, S::Rien, true, 0, 0},
    {"CheckBoxAdresseEnvoi", "EcnModelesBulletinsImprimerAdresse", nullptr, kOngletEnTete, "GroupBoxAdresseEnvoi", CHAMP(AdresseResponsable), 1, nullptr, L_OptionsModele::Aucun, S::Orientation, false, 0, 0},
    // body: subjects
    {"CheckBoxEnseignant", "EcnModelesBulletinsEnseignant", nullptr, kOngletCorps, "GroupBoxDetailMatieres", CHAMP(Professeurs_), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, true, 0, 0},
    {"CheckBoxVolumeHoraire", "EcnModelesBulletinsVolumeHoraire", nullptr, kOngletCorps, "GroupBoxDetailMatieres", CHAMP(HeuresHebdomadaires), 0, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxCoefficients", "EcnModelesBulletinsCoefficients", nullptr, kOngletCorps, "GroupBoxDetailMatieres", CHAMP(Coefficients), 0, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxNbDevoirs", "EcnModelesBulletinsNBDevoirs", nullptr, kOngletCorps, "GroupBoxDetailMatieres", CHAMP(NombreNotes), 0, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    // body: averages
    {"CheckBoxPointsObtenus", nullptr, "le nombre de points obtenus par l'\xE9l\xE8ve", kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(PointsObtenus), 0, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxMoyenneEleve", nullptr, "la moyenne de l'\xE9l\xE8ve", kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(MoyenneEleve), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxMoyenneClasse", "EcnModelesBulletinsMoyenneClasse", nullptr, kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(MoyenneClasse), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxMoyInfSup", "EcnModelesBulletinsMoyInfSup", nullptr, kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(MoyennesExtremes), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxRangEleve", "EcnModelesBulletinsRangEleve", nullptr, kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(Rang), 0, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxRappelMoyenne", "EcnModelesBulletinsRappelMoyenne", nullptr, kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(MoyennesPeriodesPrecedentes), 0, nullptr, L_OptionsModele::RappelMoyennes, S::Recharger, false, 0, 0},
    {"CheckBoxMoyenneAnnuelle", "EcnModelesBulletinsMoyenneAnnuelle", nullptr, kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(MoyenneAnnuelle), 0, CHAMP(MoyennesPeriodesPrecedentes), L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxEvolutionEleve", "EcnModelesBulletinsEvolutionEleve", nullptr, kOngletCorps, "GroupBoxDetailMoyennes", CHAMP(Evolution), 0, nullptr, L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxMoyenne", "EcnModelesBulletinsMoyenne", nullptr, kOngletCorps, "GroupBoxMoyenneGenerale", CHAMP(MoyenneGenerale), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    // body: the teachers' appraisal columns
    {"CheckBoxAppr1", nullptr, "A", kOngletCorps, "GroupBoxAppreciationsProfs", CHAMP(Professeurs[0].Affichee), 1, nullptr, L_OptionsModele::ColonneProfesseurs, S::Apercu, false, 1, 0},
    {"CheckBoxAppr2", nullptr, "B", kOngletCorps, "GroupBoxAppreciationsProfs", CHAMP(Professeurs[1].Affichee), 0, nullptr, L_OptionsModele::ColonneProfesseurs, S::Apercu, false, 2, 0},
    {"CheckBoxAppr3", nullptr, "C", kOngletCorps, "GroupBoxAppreciationsProfs", CHAMP(Professeurs[2].Affichee), 0, nullptr, L_OptionsModele::ColonneProfesseurs, S::Apercu, false, 3, 0},
    // footer: guidance
    {"CBDemandeFamilleT2", nullptr, "Demande des familles", kOngletPied, "GroupBoxOrientations", CHAMP(Orientations[1]), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CBAvisConseilT2", nullptr, "Avis du conseil", kOngletPied, "GroupBoxOrientations", CHAMP(Orientations[3]), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CBDemandeFamilleT3", nullptr, "Demande des familles", kOngletPied, "GroupBoxOrientations", CHAMP(Orientations[2]), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CBDecisionConseil", nullptr, "D\xE9" "cision", kOngletPied, "GroupBoxOrientations", CHAMP(Orientations[4]), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    // footer: the council's zones
    {"CheckBoxApprG1", nullptr, "A", kOngletPied, "GroupBoxAppConseil", CHAMP(Pied[0].Affichee), 0, nullptr, L_OptionsModele::ZoneConseil, S::Apercu, false, 1, 0},
    {"CheckBoxApprG2", nullptr, "B", kOngletPied, "GroupBoxAppConseil", CHAMP(Pied[1].Affichee), 0, nullptr, L_OptionsModele::ZoneConseil, S::Apercu, false, 2, 0},
    {"CheckBoxApprG3", nullptr, "C", kOngletPied, "GroupBoxAppConseil", CHAMP(Pied[2].Affichee), 1, nullptr, L_OptionsModele::ZoneConseil, S::Apercu, false, 3, 0},
    // footer: the comment zones
    {"CheckBoxOrient1", nullptr, "A", kOngletPied, "GroupBoxAppCommentaires", CHAMP(Pied[3].Affichee), 0, nullptr, L_OptionsModele::ZoneCommentaire, S::Apercu, false, 4, 0},
    {"CheckBoxOrient2", nullptr, "B", kOngletPied, "GroupBoxAppCommentaires", CHAMP(Pied[4].Affichee), 0, nullptr, L_OptionsModele::ZoneCommentaire, S::Apercu, false, 5, 0},
    {"CheckBoxOrient3", nullptr, "C", kOngletPied, "GroupBoxAppCommentaires", CHAMP(Pied[5].Affichee), 0, nullptr, L_OptionsModele::ZoneCommentaire, S::Apercu, false, 6, 0},
    // footer: school life
    {"CheckBoxAbsencesVS", "EcnModelesBulletinsAbsences", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(AbsencesVieScolaire), 0, nullptr, L_OptionsModele::AbsencesVieScolaire, S::Recharger, false, 0, 0},
    {"CBPreciserAbsInjustifieesVS", "EcnModelesBulletinsLesAbsencesInjustifiees", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(AbsencesNonJustifieesVieScolaire), 0, CHAMP(AbsencesVieScolaire), L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxHCoursManqueesVS", "EcnAffBulletinLesHeuresDeCoursManquees", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(CoursManquesVieScolaire), 0, CHAMP(AbsencesVieScolaire), L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxRetardsVS", "EcnModelesBulletinsRetards", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(RetardsVieScolaire), 0, nullptr, L_OptionsModele::RetardsVieScolaire, S::Recharger, false, 0, 0},
    {"CBPreciserRetardsInjustifiesVS", "EcnModelesBulletinsPreciserRetards", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(RetardsNonJustifiesVieScolaire), 0, CHAMP(RetardsVieScolaire), L_OptionsModele::Aucun, S::Rien, true, 0, 0},
    {"CheckBoxPunitions", "EcnModelesBulletinsPunitions", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(Punitions), 0, nullptr, L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxSanctions", "EcnModelesBulletinsSanctions", nullptr, kOngletPied, "GroupBoxVieScolaire", CHAMP(Sanctions), 0, nullptr, L_OptionsModele::Aucun, S::Recharger, false, 0, 0},
    {"CheckBoxAppCPE", nullptr, "", kOngletPied, "GroupBoxVieScolaire", CHAMP(Pied[6].Affichee), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 7, 0},
    // footer: signatory and certificates
    {"CheckBoxResponsable", nullptr, "", kOngletPied, "GroupBoxSignataire", CHAMP(FonctionImprimee), 1, nullptr, L_OptionsModele::Aucun, S::Apercu, false, 0, 0},
    {"CheckBoxASSR1", nullptr, "", kOngletPied, "GroupBoxASSR", CHAMP(ASSR), 0, nullptr, L_OptionsModele::Attestation, S::Apercu, false, 0, 1},
    {"CheckBoxB2I", nullptr, "", kOngletPied, "GroupBoxB2I", CHAMP(B2I), 0, nullptr, L_OptionsModele::Attestation, S::Apercu, false, 0, 2},
    {"CheckBoxAFPS", nullptr, "", kOngletPied, "GroupBoxAFPS", CHAMP(AFPS), 0, nullptr, L_OptionsModele::Attestation, S::Apercu, false, 0, 3},
};

#undef CHAMP

// Takes a zone number from 1 and does no range check: 1 to 3 are the council zones, 4 to 6 the
// comment zones.
uint8_t& Zone(Bulletin& r, int rubrique) { return r.Pied[rubrique - 1].Affichee; }

// The position in this list fixes the bit of each period in stored templates: Trimestre1 is row 2,
// bit 1. Moving or inserting a row would change the meaning of sets already saved.
constexpr const char* kLibellesPeriodes[kLignesPeriodes] = {
    "Notation Trimestrielle", "Trimestre1", "Trimestre2", "Trimestre3", "Notation Semestrielle",
    "Semestre1", "Semestre2", "Notation Continue", "Continue"};
// Runs parallel to kLibellesPeriodes: the same index must name the same period in both.
constexpr const char* kCourtsPeriodes[kLignesPeriodes] = {
    "Notation Trimestrielle", "T1", "T2", "T3", "Notation Semestrielle", "S1", "S2", "Notation Continue", "C"};

} // namespace

// The table is built once at start-up and is const, so references and pointers to its entries stay
// good until the program ends.
const std::vector<OptionModele>& OptionsModele() { return kOptionsModele; }

// Walks the table for an exact, case-sensitive match on the object name; the caller must expect
// null for a name that is not declared.
const OptionModele* OptionModeleNommee(const std::string& controle) {
    for (const OptionModele& o : kOptionsModele)
        if (controle == o.Controle) return &o;
    return nullptr;
}

// Gives the state to show, which can differ from the stored field for the year average. With
// MoyenneAnnuelle at 1 and MoyennesPeriodesPrecedentes at 0 the box shows unchecked, though the
// field keeps its 1.
bool OptionCochee(const Bulletin& r, const OptionModele& o) {
    // The accessors take a non-const reference, so the const is cast away; the fields are only
    // read here and must stay so.
    Bulletin& b = const_cast<Bulletin&>(r);
    // The rule is tied to this one object name. Other boxes with a master, such as CBPreciserAbs,
    // show their own field whatever the master holds, and renaming the box in the table would drop
    // the rule silently.
    if (o.Lien == LienOption::Aucun && o.Maitre && o.Champ(b) && std::string(o.Controle) == "CheckBoxMoyenneAnnuelle")
        return o.Maitre(b) != 0;
    return o.Champ(b) != 0;
}

// Adjusts the tied fields first and stores the clicked box last, all in the buffer r; nothing is
// saved until the caller writes it. The master flag is not tested here, so keeping a disabled box
// from being clicked is up to the caller.
EffetOption AppliquerOption(Bulletin& r, const OptionModele& o, bool coche) {
    EffetOption e;
    const uint8_t v = coche ? 1 : 0;
    switch (o.Lien) {
        // Absences are printed either in the header or under school life, so checking one side
        // clears the other together with its two detail flags. Checking the header box while
        // AbsencesVieScolaire is 1 sets all three school-life fields to 0, then the store at the
        // end sets AbsencesEntete to 1.
        case LienOption::AbsencesEntete:
            if (coche && r.AbsencesVieScolaire)
                r.AbsencesVieScolaire = r.CoursManquesVieScolaire = r.AbsencesNonJustifieesVieScolaire = 0;
            // The details depend on this box: left at 1, they would stay set under a master that
            // is off.
            if (!coche) r.CoursManquesEntete = r.AbsencesNonJustifieesEntete = 0;
            break;
        case LienOption::AbsencesVieScolaire:
            // Mirror of the header case; when the header absences are already off, the header
            // fields are left as they are.
            if (coche && r.AbsencesEntete) r.AbsencesEntete = r.CoursManquesEntete = r.AbsencesNonJustifieesEntete = 0;
            if (!coche) r.CoursManquesVieScolaire = r.AbsencesNonJustifieesVieScolaire = 0;
            break;
        // The same exclusion as for absences, with a single detail flag on each side.
        case LienOption::RetardsEntete:
            if (coche && r.RetardsVieScolaire) r.RetardsVieScolaire = r.RetardsNonJustifiesVieScolaire = 0;
            if (!coche) r.RetardsNonJustifiesEntete = 0;
            break;
        case LienOption::RetardsVieScolaire:
            if (coche && r.RetardsEntete) r.RetardsEntete = r.RetardsNonJustifiesEntete = 0;
            if (!coche) r.RetardsNonJustifiesVieScolaire = 0;
            break;
        case LienOption::RappelMoyennes:
            // The year average has the previous averages as its master, so it is cleared with them
            // and does not come back by itself when they are checked again.
            if (!coche) r.MoyenneAnnuelle = 0;
            break;
        case LienOption::ZoneConseil: {
            // at least one council zone is always printed
            bool autre = false;
            // Looks only at the two other council zones, because the clicked zone still holds its
            // old value in the buffer.
            for (int z = 1; z <= 3; ++z)
                if (z != o.Rubrique && Zone(r, z)) autre = true;
            // With A and B off, unchecking C is refused. The return skips the store below, so the
            // buffer is unchanged and Stocke stays false.
            if (!autre) {
                e.Refuse = true;
                return e;
            }
            break;
        }
        case LienOption::ZoneCommentaire:
            // A hidden comment zone keeps no periods, so showing it again starts from an empty
            // set.
            if (!coche) r.Pied[o.Rubrique - 1].DefinirPeriodes(0);
            if (coche) {
                bool autre = false;
                for (int z = 4; z <= 6; ++z)
                    if (z != o.Rubrique && Zone(r, z)) autre = true;
                // The period choice opens only for the first comment zone shown. Checking zone 4
                // with 5 and 6 off gives OuvrirPeriodes true with Rubrique 4; with zone 5 already
                // on, the box is stored and no choice opens.
                e.OuvrirPeriodes = !autre;
                e.ModePeriodes = 0;
                e.Rubrique = o.Rubrique;
            }
            break;
        case LienOption::Attestation:
            // Unchecking a certificate leaves its period set as it was. Rubrique stays 0, which
            // does no harm since PeriodesDuMode ignores it for modes 1 to 3.
            e.OuvrirPeriodes = coche;
            e.ModePeriodes = o.ModePeriodes;
            break;
        // No tied field to adjust: the column flag is simply stored.
        case LienOption::ColonneProfesseurs:
        case LienOption::Aucun: break;
    }
    // Comes after the switch so that a refused click never reaches it; the accessor writes
    // straight into the buffer.
    o.Champ(r) = v;
    e.Stocke = true;
    return e;
}

// A row outside 1 to 9 gives an empty string rather than null, so the result can always be used as
// text.
const char* LibelleLignePeriode(int ligne) { return ligne >= 1 && ligne <= kLignesPeriodes ? kLibellesPeriodes[ligne - 1] : ""; }
const char* LibelleCourtLignePeriode(int ligne) { return ligne >= 1 && ligne <= kLignesPeriodes ? kCourtsPeriodes[ligne - 1] : ""; }

// The range is tested along with the three headings, so callers can pass a row straight from a
// click and use the answer as their only guard before shifting a bit.
bool LignePeriodeSelectionnable(int ligne) { return ligne >= 1 && ligne <= kLignesPeriodes && ligne != 1 && ligne != 5 && ligne != 8; }

uint16_t BasculerLignePeriode(uint16_t ensemble, int ligne) {
    if (!LignePeriodeSelectionnable(ligne)) return ensemble;
    // Exclusive or flips one bit and leaves the others: row 6 on an empty set gives 32, and the
    // same row again gives 0.
    return static_cast<uint16_t>(ensemble ^ (1u << (ligne - 1)));
}

// A set of 36 holds bits 2 and 5, rows 3 and 6, and gives "(T2 S1 )"; an empty set gives "()". The
// blank after the last label is part of the format.
std::string ResumePeriodes(uint16_t ensemble) {
    std::string t = "(";
    // Headings are not filtered out here; they stay absent because BasculerLignePeriode never sets
    // their bits.
    for (int ligne = 1; ligne <= kLignesPeriodes; ++ligne)
        if (ensemble & (1u << (ligne - 1))) t += std::string(kCourtsPeriodes[ligne - 1]) + " ";
    return t + ")";
}

// Returns a pointer into r itself, not a copy: writing through it changes that template buffer,
// and it is good only as long as r lives. LirePeriodes and EcrirePeriodes both accept the null
// given for an unknown mode or zone.
uint8_t* PeriodesDuMode(Bulletin& r, int mode, int rubrique) {
    switch (mode) {
        // Zones 4 to 6 map to Pied[3] to Pied[5]; the council zones 1 to 3 give null here.
        case 0: return rubrique >= 4 && rubrique <= 6 ? r.Pied[rubrique - 1].Periodes : nullptr;
        case 1: return r.PeriodesASSR;
        case 2: return r.PeriodesB2I;
        case 3: return r.PeriodesAFPS;
        default: return nullptr;
    }
}

// Low byte first, whatever the machine's byte order. The ninth row, Continue, is bit 8 and so
// lives in the second byte: p[0] = 0 and p[1] = 1 read as 256.
uint16_t LirePeriodes(const uint8_t* p) { return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0; }
void EcrirePeriodes(uint8_t* p, uint16_t e) {
    if (!p) return;
    // The same byte order as LirePeriodes; the two must change together, or saved sets would be
    // read back wrongly.
    p[0] = static_cast<uint8_t>(e);
    p[1] = static_cast<uint8_t>(e >> 8);
}

// Formats tenths with two decimals and a comma: 15 gives 1.5, then "1.50", then "1,50".
std::string TexteTolerance(uint32_t dixiemes) {
    char t[32];
    // Only the low 16 bits count, read as a signed number, so 65535 shows as "-0,10". Dividing by
    // 10.0 rather than 10 keeps the fraction.
    std::snprintf(t, sizeof t, "%1.2f", int16_t(dixiemes) / 10.0);
    // the French separator
    std::string s = t;
    // snprintf follows the C locale in force; if that already writes a comma, the loop finds no
    // point and changes nothing.
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

} // namespace tvl
