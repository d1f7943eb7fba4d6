// What every dated pupil event with letters (absences, lateness, meal absences) does the same way:
// a letter or SMS template that does not exist is refused without a trace, alone or for a set, and
// an existing one or none is taken; deletions by number and by set, and with the pupil.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "recordstore/NetQa.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/EssaiTables.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"

using namespace tvl;

namespace {

// One table of the family as the tests drive it; a null member: the table has no such field.
struct TableEvenements {
    // Besides naming the family, this becomes the suffix of the test name through NomDuCas, so two
    // families must not share one.
    const char* Nom;
    // Kept as a function and called at each use: the constants below are built before any test
    // runs, and so hold no reference to a table that SetUp has yet to prepare.
    TUniteTable& (*Unite)();
    bool (*Creer)(uint32_t eleve);
    // The three single forms take only the new number and work on the current record, so a caller
    // has to be positioned on the event first.
    bool (*Lettre)(uint32_t);
    bool (*LettreEntreprise)(uint32_t);
    bool (*SMS)(uint32_t);
    // The set is both input and result: it comes back holding the records changed, and a refused
    // template leaves it as it was given.
    void (*LettresDuTableau)(LongSet&, uint32_t);
    void (*SMSDuTableau)(LongSet&, uint32_t);
    // The readers look at the current record too, so after a set form the tests move back to the
    // event before reading.
    uint32_t (*LireLettre)();
    uint32_t (*LireLettreEntreprise)();
    uint32_t (*LireSMS)();
    // The rang-th event of the pupil (0, 1, ...), each at its own place or day.
    bool (*CreerRang)(uint32_t eleve, uint32_t rang);
    bool (*SupprimerParNumero)(uint32_t);
    void (*SupprimerDuTableau)(LongSet&);
    // Donnee and Cascade are read only by the deletion test. The meal absences fill them with
    // Nombre and do not run in that suite.
    DonneeEleve Donnee;
    CascadeEleve Cascade;
};

// CreerRang moves both bounds by 10 for each rank: rank 0 gives 10 to 12, rank 1 gives 20 to 22,
// rank 3 gives 40 to 42. Events of one pupil therefore never overlap.
const TableEvenements kAbsences{"absences",
                           UniteAbsences,
                           [](uint32_t e) { return AbsenceCreer(e, 0, 10, 12, 0); },
                           AbsenceModifierLettreType,
                           AbsenceModifierLettreTypeEntreprise,
                           AbsenceModifierSMSType,
                           AbsencesModifierLettreTypeDuTableau,
                           AbsencesModifierSMSTypeDuTableau,
                           [] { return AbsenceCourante().LettreType; },
                           [] { return AbsenceCourante().LettreTypeEntreprise; },
                           [] { return AbsenceCourante().SMSType; },
                           [](uint32_t e, uint32_t rang) { return AbsenceCreer(e, 0, 10 + 10 * rang, 12 + 10 * rang, 0); },
                           AbsencesSupprimerParNumero,
                           AbsencesSupprimerDuTableau,
                           DonneeEleve::Absences,
                           CascadeEleve::Absences};
const TableEvenements kRetards{"lateness",
                          UniteRetards,
                          [](uint32_t e) { return RetardCreer(e, 10, 0, 0, "", 5); },
                          RetardModifierLettreType,
                          RetardModifierLettreTypeEntreprise,
                          RetardModifierSMSType,
                          RetardsModifierLettreTypeDuTableau,
                          RetardsModifierSMSTypeDuTableau,
                          [] { return RetardCourant().LettreType; },
                          [] { return RetardCourant().LettreTypeEntreprise; },
                          [] { return RetardCourant().SMSType; },
                          [](uint32_t e, uint32_t rang) { return RetardCreer(e, 10 + 10 * rang, 0, 0, "", 0); },
                          RetardsSupprimerParNumero,
                          RetardsSupprimerDuTableau,
                          DonneeEleve::Retards,
                          CascadeEleve::Retards};
// The tests check LettreEntreprise and SMSDuTableau for null before calling them, but the deletion
// test calls CreerRang and the two deletions unchecked. This constant can join that suite only
// once those three are filled.
const TableEvenements kRepas{"meal absences",
                        UniteAbsencesRepas,
                        [](uint32_t e) { return CreerAbsenceRepas(e, 1, 46000); },
                        ModifierLettreTypeAbsenceRepas,
                        nullptr,
                        ModifierSMSTypeAbsenceRepas,
                        ModifierLettreTypeAbsencesRepasDuTableau,
                        nullptr,
                        [] { return AbsenceRepasCourante().LettreType; },
                        nullptr,
                        [] { return AbsenceRepasCourante().SMSType; },
                        nullptr,
                        nullptr,
                        nullptr,
                        DonneeEleve::Nombre,
                        CascadeEleve::Nombre};

// Creates a record whose memory image is all zeros and returns its number; enough for a template
// that only has to exist. The tag must be one UniteParTag knows, since its result is dereferenced
// at once. EXPECT is used because ASSERT cannot stand in a function that returns a value.
uint32_t vseCreerBrut(const char* tag) {
    TUniteTable& u = *UniteParTag(tag);
    std::vector<uint8_t> r(u.Description().TailleMemoire, 0);
    EXPECT_TRUE(u.Creer(r.data(), u.Commande(1, 0))) << tag;
    return StockageNumeroRecordCourant(u.Table());
}

class EvenementsEleve : public ::testing::TestWithParam<TableEvenements> {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("DURAND");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        // The number is read straight after the creation, while the new pupil is still current;
        // creating the next one moves the current record.
        eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        // The same buffer serves for the second pupil, with only the name changed.
        e.Nom.Affecter("MARTIN");
        ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        autre = StockageNumeroRecordCourant(UniteEleves().Table());
        lettre = vseCreerBrut(".LTY");
        lettre2 = vseCreerBrut(".LTY");
        ASSERT_TRUE(CreerSMSType("Evenement", 1, 0, "texte"));
        sms = StockageNumeroRecordCourant(UniteSMSTypes().Table());
    }
    // These globals outlive a test, so they are put back here and one case cannot influence the
    // next.
    void TearDown() override {
        VersionFichierLu = VersionFichier{};
        ConversionEnCours = false;
        ModeTransfert = false;
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    TUniteTable& U() const { return GetParam().Unite(); }
    bool Aller(uint32_t numero) const { return StockageAllerAuRecord(U().Table(), numero); }
    // The memory record as it stands, every field at once.
    std::vector<uint8_t> Image() const {
        // Copies the table's buffer, which the next move or change may overwrite. The caller must
        // be on the wanted record, or the comparison is made on another one.
        const uint8_t* t = U().Tampon();
        return std::vector<uint8_t>(t, t + U().Description().TailleMemoire);
    }
    uint32_t eleve = 0, autre = 0, lettre = 0, lettre2 = 0, sms = 0;
};

TEST_P(EvenementsEleve, ReferencesInconnuesRefuseesSansTrace) {
    const TableEvenements& ev = GetParam();
    ASSERT_TRUE(ev.Creer(eleve));
    const uint32_t numero = StockageNumeroRecordCourant(U().Table());
    // Taken while the new event is still current; it is the reference for the refusals below,
    // single and by set.
    const std::vector<uint8_t> avant = Image();
    struct Cas {
        const char* Nom;
        bool (*Modifier)(uint32_t);
    } cas[] = {
        {"unknown letter template", ev.Lettre},
        {"unknown company template", ev.LettreEntreprise},
        {"unknown SMS type", ev.SMS},
    };
    for (const Cas& c : cas) {
        if (!c.Modifier) continue;
        SCOPED_TRACE(c.Nom);
        // The counter and the journal are taken before the attempt, so a refusal that wrote
        // something and then put it back would still show.
        const uint32_t compteur = U().Compteur();
        essai::Journal journal;
        ASSERT_TRUE(Aller(numero));
        EXPECT_FALSE(c.Modifier(999));
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
        EXPECT_EQ(journal.Texte().find('M'), std::string::npos) << journal.Texte();
        EXPECT_EQ(U().Compteur(), compteur);
        EXPECT_EQ(U().Compter(), 1u);
        // Positions again so that the image compared is that of the event, wherever the refused
        // call left the table.
        ASSERT_TRUE(Aller(numero));
        EXPECT_EQ(Image(), avant);
    }
    // The set forms: nothing changes and the caller's set stays as it was.
    LongSet ensemble{};
    LongSetAjouter(numero, ensemble);
    ev.LettresDuTableau(ensemble, 999);
    if (ev.SMSDuTableau) ev.SMSDuTableau(ensemble, 999);
    EXPECT_EQ(ensemble.Nombre, 1u);
    ASSERT_TRUE(Aller(numero));
    EXPECT_EQ(Image(), avant);
    LongSetLiberer(ensemble);
}

TEST_P(EvenementsEleve, ReferencesExistantesEtAucunePrises) {
    const TableEvenements& ev = GetParam();
    ASSERT_TRUE(ev.Creer(eleve));
    const uint32_t numero = StockageNumeroRecordCourant(U().Table());
    LongSet ensemble{};
    LongSetAjouter(numero, ensemble);
    // The set goes in with the event's number and must come back with it, which lets the same set
    // serve for the SMS call below.
    ev.LettresDuTableau(ensemble, lettre);
    EXPECT_EQ(ensemble.Nombre, 1u) << "the set gives back the record changed";
    ASSERT_TRUE(Aller(numero));
    EXPECT_EQ(ev.LireLettre(), lettre);
    if (ev.SMSDuTableau) {
        ev.SMSDuTableau(ensemble, sms);
        EXPECT_EQ(ensemble.Nombre, 1u);
        ASSERT_TRUE(Aller(numero));
        EXPECT_EQ(ev.LireSMS(), sms);
    }
    LongSetLiberer(ensemble);
    // The event is still current from the last move. Where the set form exists, the SMS type is
    // already this one, so giving the same value again must succeed as well.
    EXPECT_TRUE(ev.SMS(sms));
    EXPECT_EQ(ev.LireSMS(), sms);
    EXPECT_TRUE(ev.SMS(0));
    EXPECT_EQ(ev.LireSMS(), 0u);
    // The letter still holds the template given through the set, so reading 0 afterwards proves a
    // real clearing.
    EXPECT_TRUE(ev.Lettre(0));
    EXPECT_EQ(ev.LireLettre(), 0u);
    if (ev.LettreEntreprise) {
        // A second template is used so that a value written to the wrong letter field could not
        // pass for the right one.
        EXPECT_TRUE(ev.LettreEntreprise(lettre2));
        EXPECT_EQ(ev.LireLettreEntreprise(), lettre2);
    }
}

// A deleted record is not deleted twice; a set keeps what could not go; the pupil's count of
// events is given for the deletion question, and the pupil's deletion takes his events only.
class SuppressionsEvenementsEleve : public EvenementsEleve {};

TEST_P(SuppressionsEvenementsEleve, ParEnsembleEtAvecLEleve) {
    const TableEvenements& ev = GetParam();
    ASSERT_TRUE(ev.CreerRang(eleve, 0));
    const uint32_t a = StockageNumeroRecordCourant(U().Table());
    ASSERT_TRUE(ev.CreerRang(eleve, 1));
    const uint32_t b = StockageNumeroRecordCourant(U().Table());
    // The other pupil's first event has the same rank as b, so a deletion going by place alone
    // rather than by record would be caught in the counts.
    ASSERT_TRUE(ev.CreerRang(autre, 1));
    ASSERT_TRUE(ev.CreerRang(autre, 2));
    ASSERT_TRUE(ev.SupprimerParNumero(b));
    EXPECT_FALSE(ev.SupprimerParNumero(b));
    EXPECT_FALSE(ev.SupprimerParNumero(0));
    LongSet ensemble{};
    // One number of each kind: a still exists, b has just been deleted, 999 was never created.
    // Only a can go, so b and 999 remain, in their order.
    for (uint32_t n : {a, b, 999u}) LongSetAjouter(n, ensemble);
    ev.SupprimerDuTableau(ensemble);
    // ASSERT, because the two reads below need both elements; the set is indexed from 1.
    ASSERT_EQ(ensemble.Nombre, 2u);
    EXPECT_EQ(ensemble[1], b);
    EXPECT_EQ(ensemble[2], 999u);
    LongSetLiberer(ensemble);
    // Four events were created and a and b are gone, leaving the two of the other pupil.
    EXPECT_EQ(U().Compter(), 2u);

    const auto compter = CompteurEleve(ev.Donnee);
    ASSERT_TRUE(compter);
    // The bounds 0 and 1e6 are wide enough to take in both remaining events.
    EXPECT_EQ(compter(autre, 0, 1e6), 2u);
    EXPECT_EQ(compter(eleve, 0, 1e6), 0u);
    // Gives the first pupil an event again before the cascade: of three records two must go and
    // one stay. Without it, a cascade emptying the whole table would give the same count as a
    // correct one.
    ASSERT_TRUE(ev.CreerRang(eleve, 3));
    ExecuterEtapeSuppressionEleve(ev.Cascade, autre);
    EXPECT_EQ(U().Compter(), 1u);
    EXPECT_EQ(compter(eleve, 0, 1e6), 1u) << "the other pupil's stays";
}

// GoogleTest accepts only letters, digits and underscores in these names, so "meal absences"
// becomes "meal_absences".
std::string NomDuCas(const ::testing::TestParamInfo<TableEvenements>& i) {
    std::string n = i.param.Nom;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
}

// Tests belong to the suite they are declared in, so this line does not run the deletion test of
// the derived fixture, which has its own list of families.
INSTANTIATE_TEST_SUITE_P(Familles, EvenementsEleve, ::testing::Values(kAbsences, kRetards, kRepas), NomDuCas);
// The meal absences' set deletion gives nothing back, and the pupil's deletion question does not
// count them.
INSTANTIATE_TEST_SUITE_P(Familles, SuppressionsEvenementsEleve, ::testing::Values(kAbsences, kRetards), NomDuCas);


} // namespace
