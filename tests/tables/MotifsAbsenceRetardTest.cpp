// The absence and lateness reasons: their defaults, the unique labels, the setters of their
// templates, their use by absences and lateness, and their disk records in every layout.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/EvenementsEnregistrements.h"

using namespace tvl;

namespace {

using essai::Disque;
using essai::Hex;

class Motifs : public ::testing::Test {
protected:
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    void SetUp() override {
        essai::PreparerBase();
        MotifsAbsenceDefinirTable();
        MotifsRetardDefinirTable();
        SMSTypesDefinirTable();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static bool AbsenceParLibelle(const std::string& libelle) {
        return UniteMotifsAbsence().Parcourir(2, [&] { return MotifAbsenceCourant().Libelle.Texte() == libelle; });
    }
    static bool RetardParLibelle(const std::string& libelle) {
        return UniteMotifsRetard().Parcourir(2, [&] { return MotifRetardCourant().Libelle.Texte() == libelle; });
    }
};

TEST_F(Motifs, DefautsDUneNouvelleBase) {
    MotifsAbsenceCreerParDefaut();
    MotifsRetardCreerParDefaut();
    MotifsAbsenceCreerParDefaut(); // never twice
    MotifsRetardCreerParDefaut();
    ASSERT_EQ(MotifsAbsenceNombre(), 18u);
    ASSERT_EQ(MotifsRetardNombre(), 13u);
    int sante = 0, dansEtablissement = 0, rf = 0;
    std::string nonRecevables;
    UniteMotifsAbsence().Parcourir(1, [&] {
        const MotifAbsence& m = MotifAbsenceCourant();
        sante += m.CauseSante;
        dansEtablissement += m.HorsEtablissement ? 0 : 1;
        rf += m.Code.Texte() == "RF";
        if (!m.Recevable) nonRecevables += m.Libelle.Texte();
        EXPECT_EQ(m.Dispense, 0);
        return false;
    });
    EXPECT_EQ(sante, 5);
    EXPECT_EQ(dansEtablissement, 7);
    EXPECT_EQ(rf, 2);
    EXPECT_EQ(nonRecevables, "SANS EXCUSES");
    // In creation order: the colours repeat every twelve.
    ASSERT_TRUE(MotifsAbsenceTrouverParIdent(1));
    EXPECT_EQ(MotifAbsenceCourant().Libelle.Texte(), "INFIRMERIE");
    EXPECT_EQ(MotifAbsenceCourant().Code.Texte(), "99");
    EXPECT_EQ(MotifAbsenceCourant().Couleur, 0xFFFF00u);
    ASSERT_TRUE(MotifsAbsenceTrouverParIdent(13));
    EXPECT_EQ(MotifAbsenceCourant().Couleur, 0xFFFF00u);
    ASSERT_TRUE(MotifsAbsenceTrouverParIdent(18));
    EXPECT_EQ(MotifAbsenceCourant().Libelle.Texte(), "STAGE EN ENTREPRISE");
    EXPECT_EQ(MotifAbsenceCourant().Couleur, 0x0000FFu);
    rf = 0;
    UniteMotifsRetard().Parcourir(1, [&] {
        rf += MotifRetardCourant().Code.Texte() == "RF";
        return false;
    });
    EXPECT_EQ(rf, 2);
    ASSERT_TRUE(MotifsRetardTrouverParIdent(13));
    EXPECT_EQ(MotifRetardCourant().Libelle.Texte(), "SANS EXCUSES");
    EXPECT_EQ(MotifRetardCourant().Couleur, 0xFFFF00u);
    EXPECT_EQ(MotifsAbsenceNumeros().size(), 18u);
}

TEST_F(Motifs, LibellesUniquesSansCasse) {
    ASSERT_TRUE(MotifAbsenceCreer("INFIRMERIE"));
    const uint32_t compteur = UniteMotifsAbsence().Compteur();
    EXPECT_FALSE(MotifAbsenceCreer("infirmerie"));
    EXPECT_EQ(UniteMotifsAbsence().Compteur(), compteur) << "the ident given back";
    ASSERT_TRUE(MotifAbsenceCreer(std::string(28, 'a') + "bc"));
    EXPECT_EQ(MotifAbsenceCourant().Libelle.Texte(), std::string(28, 'a'));
    ASSERT_TRUE(MotifRetardCreer("Divers"));
    EXPECT_FALSE(MotifRetardCreer("DIVERS"));
    EXPECT_EQ(MotifsRetardNombre(), 1u);
    // A whole-record change onto a taken label is refused too.
    ASSERT_TRUE(MotifAbsenceCreer("Autre"));
    MotifAbsence r = MotifAbsenceCourant();
    r.Libelle.Affecter("Infirmerie");
    EXPECT_FALSE(MotifAbsenceModifier(r));
}

// A template that does not exist is refused and the record stays; 0 and an existing one are taken.
TEST_F(Motifs, ModelesInexistantsRefuses) {
    ASSERT_TRUE(CreerSMSType("Absence", 1, 0, "texte"));
    const uint32_t sms = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(MotifAbsenceCreer("Maladie"));
    ASSERT_TRUE(MotifRetardCreer("Bus"));
    struct Cas {
        const char* Nom;
        bool (*Modifier)(uint32_t);
        uint32_t (*Lire)();
    } cas[] = {
        {"absence sms", MotifAbsenceModifierSMSType, [] { return MotifAbsenceCourant().SMSType; }},
        {"absence letter", MotifAbsenceModifierLettreType, [] { return MotifAbsenceCourant().LettreType; }},
        {"lateness sms", MotifRetardModifierSMSType, [] { return MotifRetardCourant().SMSType; }},
        {"lateness letter", MotifRetardModifierLettreType, [] { return MotifRetardCourant().LettreType; }},
    };
    for (const Cas& c : cas) {
        EXPECT_FALSE(c.Modifier(sms + 40)) << c.Nom;
        EXPECT_EQ(c.Lire(), 0u) << c.Nom;
        EXPECT_TRUE(c.Modifier(0)) << c.Nom;
    }
    // No letter template exists without letters: only the SMS template can be set.
    EXPECT_TRUE(MotifAbsenceModifierSMSType(sms));
    EXPECT_EQ(MotifAbsenceCourant().SMSType, sms);
    EXPECT_FALSE(MotifAbsenceModifierSMSType(sms + 1));
    EXPECT_EQ(MotifAbsenceCourant().SMSType, sms) << "the record stays";
    MotifRetard r = MotifRetardCourant();
    r.SMSType = 99;
    EXPECT_FALSE(MotifRetardModifier(r));
    EXPECT_EQ(MotifRetardCourant().SMSType, 0u);
    // Deleting the template clears it from the reasons.
    ASSERT_TRUE(MotifRetardModifierSMSType(sms));
    EXPECT_TRUE(MotifsAbsenceUtilisentSMSType(sms));
    EXPECT_TRUE(SMSTypeUtiliseDansMotifsRetard());
    ASSERT_TRUE(SMSTypesTrouverParIdent(1));
    SupprimerSMSType();
    EXPECT_EQ(SMSTypesCompter(), 0u);
    EXPECT_EQ(MotifAbsenceCourant().SMSType, 0u);
    EXPECT_EQ(MotifRetardCourant().SMSType, 0u);
}

// Which reasons the absences use, as the absences table answers; a reason that does not exist is
// used by none. The report-card half-days follow an exemption change.
TEST_F(Motifs, UsageParLesAbsences) {
    for (const char* l : {"A", "B", "C"}) ASSERT_TRUE(MotifAbsenceCreer(l));
    const std::vector<uint32_t> n = MotifsAbsenceNumeros();
    ASSERT_EQ(n.size(), 3u);
    SuivreReferences(".MOS", "essai", kMotifAbsenceAbsences, {[&](uint32_t m) { return m == 0 || m == n[1]; }, nullptr});
    EXPECT_TRUE(AbsencesAvecMotif(0));
    EXPECT_TRUE(AbsencesAvecMotif(n[1]));
    EXPECT_FALSE(AbsencesAvecMotif(n[0]));
    EXPECT_FALSE(AbsencesAvecMotif(n[2] + 7)) << "no such reason";
    EXPECT_EQ(CompterMotifsAbsenceUtilises(), 2u) << "the lack of a reason counts as one";
    LongSet ensemble;
    LongSetInitialiser(ensemble);
    LongSetAjouterEnFin(n[2], ensemble);
    LongSetAjouterEnFin(n[1], ensemble);
    bool trouve = false;
    EXPECT_EQ(PremierMotifAbsenceUtiliseDe(ensemble, trouve), n[1]);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(CompterMotifsAbsenceUtilisesDe(ensemble), 1u);
    EXPECT_FALSE(AucunMotifAbsenceUtiliseDe(ensemble));
    LongSetLiberer(ensemble);
    // Deleting a used reason is not refused here.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMotifsAbsence().Table(), n[1]));
    EXPECT_TRUE(MotifAbsenceCourantEstUtilise());
    EXPECT_TRUE(MotifsAbsenceSupprimerParNumero(n[1]));
    EXPECT_EQ(MotifsAbsenceNombre(), 2u);
    // The exemption's change is announced with both values, the reason current again afterwards.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> annonces;
    EvenementsDe(".MOS").AbonnerModification("essai", ChampModifie::DispenseMotifAbsence, [&](uint32_t m, const Modification& d) {
        annonces.emplace_back(m, std::get<uint32_t>(d.Ancien), std::get<uint32_t>(d.Nouveau));
        StockageAllerAuRecord(UniteMotifsAbsence().Table(), n[0]);
    });
    ASSERT_TRUE(StockageAllerAuRecord(UniteMotifsAbsence().Table(), n[2]));
    EXPECT_TRUE(MotifAbsenceModifierDispense(1));
    EXPECT_EQ(annonces, (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{n[2], 0, 1}}));
    EXPECT_EQ(NumeroCourant(UniteMotifsAbsence()), n[2]);
    EXPECT_EQ(MotifAbsenceDispense(n[2]), 1);
    EXPECT_EQ(MotifAbsenceDispense(0), 0);
    EXPECT_EQ(MotifsAbsenceIdentDe(n[2]), 3u);
    // Lateness where every record has a reason.
    ASSERT_TRUE(MotifRetardCreer("R"));
    SuivreReferences(".MOR", "essai", kMotifRetardRetards, {[](uint32_t m) { return m != 0; }, nullptr});
    EXPECT_FALSE(RetardsAvecMotif(0));
    EXPECT_TRUE(RetardsAvecMotif(MotifsRetardNumeros()[0]));
    EXPECT_EQ(CompterMotifsRetardUtilises(), 1u);
}

struct CasOctets {
    const char* Nom;
    bool Absence;
    VersionFichier Version;
    std::vector<uint8_t> Lu;
    std::vector<uint8_t> Ecrit; // the current layout
};

std::vector<CasOctets> CasMotifs() {
    const std::string maladie = "MALADIE";
    // Current layout, byte for byte: ident 7, "MA", "MALADIE", red, health and receivable, no
    // letter, an exemption, the SMS template of ident 3.
    const std::vector<uint8_t> courant =
        Hex("07000000 024D41 074D414C41444945 000000000000000000000000000000000000000000"
            "FF000000 01010000 00000000 01000000 03000000");
    const std::vector<uint8_t> sansSms = Disque(56).U32(0, 7).Chaine(4, "MA").Chaine(7, maladie).U32(36, 0xFF).Octet(40, 1).Octet(41, 1).Octet(48, 1);
    const std::vector<uint8_t> retard = Disque(48).U32(0, 4).Chaine(4, "TR").Chaine(7, "BUS").U32(36, 0xFF00).U32(44, 3);
    return {
        {"Absence56", true, {9, 0, 1, 6}, courant, courant},
        // An SMS template ident with no template reads as none.
        {"Absence56SmsInconnu", true, {9, 0, 1, 6}, Disque(56).U32(0, 7).Chaine(7, maladie).U32(52, 9),
         Disque(56).U32(0, 7).Chaine(7, maladie)},
        {"Absence52", true, {5, 0, 2, 0}, std::vector<uint8_t>(courant.begin(), courant.begin() + 52), sansSms},
        {"Absence44", true, {4, 0, 0, 0}, Disque(44).U32(0, 7).Chaine(4, "MA").Chaine(7, maladie).U32(36, 0xFF).Octet(40, 1).Octet(41, 1).Octet(43, 0x5A),
         Disque(56).U32(0, 7).Chaine(4, "MA").Chaine(7, maladie).U32(36, 0xFF).Octet(40, 1).Octet(41, 1)},
        // Before 6.0.0.8 an exemption above 1 is an ordinary reason; from it, kept.
        {"DispenseAvant6008", true, {6, 0, 0, 7}, Disque(56).U32(0, 7).Chaine(7, maladie).Octet(48, 2), Disque(56).U32(0, 7).Chaine(7, maladie)},
        {"DispenseDepuis6008", true, {6, 0, 0, 8}, Disque(56).U32(0, 7).Chaine(7, maladie).Octet(48, 2),
         Disque(56).U32(0, 7).Chaine(7, maladie).Octet(48, 2)},
        {"Retard48", false, {9, 0, 1, 6}, retard, retard},
        {"Retard44", false, {5, 0, 1, 0}, std::vector<uint8_t>(retard.begin(), retard.begin() + 44),
         Disque(48).U32(0, 4).Chaine(4, "TR").Chaine(7, "BUS").U32(36, 0xFF00)},
        {"Retard40", false, {4, 5, 0, 0}, std::vector<uint8_t>(retard.begin(), retard.begin() + 40),
         Disque(48).U32(0, 4).Chaine(4, "TR").Chaine(7, "BUS").U32(36, 0xFF00)},
    };
}

class OctetsMotifs : public Motifs, public ::testing::WithParamInterface<CasOctets> {};

TEST_P(OctetsMotifs, LusPuisEcrits) {
    const CasOctets& c = GetParam();
    for (const char* l : {"un", "deux", "trois"}) ASSERT_TRUE(CreerSMSType(l, 1, 0, "t"));
    TUniteTable& u = c.Absence ? UniteMotifsAbsence() : UniteMotifsRetard();
    VersionFichierLu = c.Version;
    FluxBaseMemoire flux(c.Lu);
    u.Charger(flux, 1);
    EXPECT_EQ(flux.Position(), c.Lu.size());
    ASSERT_EQ(u.Compter(), 1u);
    VersionFichierLu = {9, 0, 1, 6};
    FluxBaseMemoire sortie;
    u.Enregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), c.Ecrit);
    // A record cut short fails the load.
    u.LibererTable();
    u.DefinirTable();
    VersionFichierLu = c.Version;
    FluxBaseMemoire court(std::vector<uint8_t>(c.Lu.begin(), c.Lu.end() - 1));
    EXPECT_THROW(u.Charger(court, 1), EChargementBase);
}

INSTANTIATE_TEST_SUITE_P(Disque, OctetsMotifs, ::testing::ValuesIn(CasMotifs()),
                         [](const auto& info) { return std::string(info.param.Nom); });

// A partial load matches the reasons by label: with the absences taken too, a reason of the base
// stays as it is and a new one takes the fields read; with the reasons alone, a reason of the base
// takes the fields read and a new one only its label. Either way the idents read are paired.
TEST_F(Motifs, ChargementPartielParLibelle) {
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    std::vector<uint8_t> lus = Disque(56).U32(0, 40).Chaine(4, "MA").Chaine(7, "maladie").U32(36, 0xFF);
    const std::vector<uint8_t> stage = Disque(56).U32(0, 41).Chaine(4, "ST").Chaine(7, "STAGE").U32(36, 0xFF00);
    lus.insert(lus.end(), stage.begin(), stage.end());
    struct Cas {
        bool AvecAbsences;
        const char *CodeMaladie, *CodeStage;
    } cas[] = {{true, "", "ST"}, {false, "MA", ""}};
    for (const Cas& c : cas) {
        MotifsAbsenceLibererTable();
        MotifsAbsenceDefinirTable();
        UniteMotifsAbsence().Compteur() = 0;
        ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
        std::vector<std::pair<uint32_t, uint32_t>> paires;
        FichierBaseDonnees.EstTableSelectionnee = [&](int n) { return n == 60 || (c.AvecAbsences && n == 61); };
        FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) { paires.emplace_back(lu, base); };
        FluxBaseMemoire flux(lus);
        UniteMotifsAbsence().Charger(flux, 2);
        EXPECT_EQ(MotifsAbsenceNombre(), 2u);
        EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{40, 1}, {41, 2}}));
        ASSERT_TRUE(MotifsAbsenceTrouverParIdent(1));
        EXPECT_EQ(MotifAbsenceCourant().Code.Texte(), c.CodeMaladie) << c.AvecAbsences;
        ASSERT_TRUE(MotifsAbsenceTrouverParIdent(2));
        EXPECT_EQ(MotifAbsenceCourant().Libelle.Texte(), "STAGE");
        EXPECT_EQ(MotifAbsenceCourant().Code.Texte(), c.CodeStage) << c.AvecAbsences;
    }
}

// The retired 20-byte reasons of older files: each becomes a reason of its ident; a label that is
// already a reason's fails the load.
TEST_F(Motifs, AnciensMotifs) {
    UniteMotifsAbsence().Compteur() = 3;
    MotifsAbsenceLireAncien(12, "Maladie");
    ASSERT_TRUE(MotifsAbsenceTrouverParIdent(12));
    const MotifAbsence& m = MotifAbsenceCourant();
    EXPECT_EQ(m.Libelle.Texte(), "Maladie");
    EXPECT_EQ(m.Code.Texte(), "Ma");
    EXPECT_EQ(m.Couleur, 0x00FFFFu);
    EXPECT_EQ(m.CauseSante * 100 + m.Recevable * 10 + m.HorsEtablissement, 11);
    EXPECT_EQ(m.LettreType + m.SMSType + m.Dispense, 0u);
    EXPECT_EQ(UniteMotifsAbsence().Compteur(), 12u);
    MotifsAbsenceLireAncien(5, "X");
    EXPECT_EQ(UniteMotifsAbsence().Compteur(), 12u) << "never lowered";
    EXPECT_THROW(MotifsAbsenceLireAncien(13, "MALADIE"), EChargementBase);
    EXPECT_EQ(MotifsAbsenceNombre(), 2u);
}

} // namespace
