// The SMS run of sanctions and punishments at table level: what the service took stays, marked and
// told in the pupil files; what it did not take leaves no communication, no file element and no
// mark, also when an earlier request of the same run was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/communication/SMSDiscipline.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

class SMSDiscipline_ : public ::testing::Test {
protected:
    uint32_t modele = 0, objet = 0;
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        ASSERT_TRUE(CreerSMSType("Sanction", 1, 0, "Votre enfant est sanctionne"));
        modele = NumeroCourant(UniteSMSTypes());
        NaturesSanctionCreerParDefaut();
        ObjetDossier o;
        ObjetDossierVider(o);
        o.Libelle.Affecter("Violence");
        o.OuvreDossier = 1;
        ASSERT_TRUE(ObjetDossierCreer(o));
        objet = NumeroCourant(UniteObjetsDossier());
    }
    void TearDown() override { essai::RendreBase(); }

    // A pupil whose guardian `rang` accepts SMS on that number (none: nobody does), guardian 2
    // named after guardian 1 with "-BIS", and a sanction of his in a pupil file.
    uint32_t SanctionDe(const std::string& nom, const char* numero, uint32_t rang = 1) {
        Responsables famille;
        ResponsablesInitialiserEnregistrement(famille);
        famille.R[0].Nom.Affecter(nom);
        famille.R[1].Nom.Affecter(nom + "-BIS");
        if (numero) {
            famille.R[rang - 1].AutorisationSMS = 1;
            famille.R[rang - 1].TelPortable.Affecter(numero);
        }
        EXPECT_TRUE(CreerResponsables(famille));
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Responsables = NumeroCourant(UniteResponsables());
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        Sanction s;
        SanctionVider(s);
        s.Eleve = NumeroCourant(UniteEleves());
        s.Nature = 1;
        s.ObjetDossier = objet;
        s.Date = 46000;
        EXPECT_TRUE(SanctionCreerDansDossier(s, objet));
        const uint32_t n = NumeroCourant(UniteSanctions());
        EXPECT_TRUE(StockageAllerAuRecord(UniteSanctions().Table(), n));
        EXPECT_TRUE(SanctionModifierSMSType(modele));
        return n;
    }
    static uint8_t Marque(uint32_t sanction) { return LireEnregistrement<Sanction>(sanction)->SMSEnvoye; }
};

// Two pupils' SMS, the statuses the sending gave: both taken; the first taken and the second not
// (a later request refused, or an accepted request that could not carry it); neither.
TEST_F(SMSDiscipline_, CeQuiEstPartiResteLeResteEstRetire) {
    struct Cas {
        const char* nom;
        int32_t statuts[2];
        bool gardes[2];
    };
    const Cas cas[] = {
        {"tout envoye", {-1, -1}, {true, true}},
        {"le second n'est pas parti", {-1, 100}, {true, false}},
        {"rien n'est parti", {100, 100}, {false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t communicationsAvant = CommunicationsNombre(), elementsAvant = ElementsDossierNombre();
        // pupils of their own for each case: a pupil's name is unique
        const std::string suffixe(1, char('A' + (&c - cas)));
        const std::vector<uint32_t> sanctions = {SanctionDe("DURAND" + suffixe, "0611111111"), SanctionDe("MARTIN" + suffixe, "0622222222")};
        const PassageSMSDiscipline p = PreparerPassageSMSDiscipline(GenreSMSDiscipline::Sanctions, sanctions, 0);
        ASSERT_EQ(p.Nombre, 2u);
        ASSERT_EQ(p.Groupes.size(), 2u);
        EXPECT_FALSE(p.Manquant);
        EXPECT_EQ(CommunicationsNombre(), communicationsAvant + 2);
        TTableauSMS resultat = p.Tableau;
        for (size_t i = 0; i < 2; ++i) resultat[i].Statut = c.statuts[i];
        ConclurePassageSMSDiscipline(p, resultat);
        uint32_t gardes = 0;
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(Marque(sanctions[i]), c.gardes[i] ? 1 : 0) << i;
            for (const uint32_t com : p.Groupes[i].Communications)
                EXPECT_EQ(LireEnregistrement<Communication>(com).has_value(), c.gardes[i]) << i;
            gardes += c.gardes[i];
        }
        EXPECT_EQ(CommunicationsNombre(), communicationsAvant + gardes);
        // the two sanctions' own elements, and one communication element per pupil kept
        EXPECT_EQ(ElementsDossierNombre(), elementsAvant + 2 + gardes);
    }
}

// A pupil nobody can reach: no entry, no communication, the missing flag; the other pupil still goes.
TEST_F(SMSDiscipline_, EleveInjoignableSignale) {
    const uint32_t communicationsAvant = CommunicationsNombre();
    const std::vector<uint32_t> sanctions = {SanctionDe("DURAND", nullptr), SanctionDe("MARTIN", "0622222222")};
    const PassageSMSDiscipline p = PreparerPassageSMSDiscipline(GenreSMSDiscipline::Sanctions, sanctions, 0);
    EXPECT_TRUE(p.Manquant);
    EXPECT_EQ(p.Nombre, 1u);
    ASSERT_EQ(p.Groupes.size(), 1u);
    EXPECT_EQ(p.Groupes[0].Notifies, std::vector<uint32_t>{sanctions[1]});
    EXPECT_EQ(CommunicationsNombre(), communicationsAvant + 1);
}

// A sanction whose template was deleted since: no SMS without text; with a template chosen for the
// records without one, it takes that one.
TEST_F(SMSDiscipline_, ModeleSupprimeCommeSansModele) {
    const uint32_t sanction = SanctionDe("ROUX", "0644444444");
    ASSERT_TRUE(CreerSMSType("Autre", 1, 0, "Autre texte"));
    const uint32_t autre = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(StockageAllerAuRecord(UniteSMSTypes().Table(), modele));
    SupprimerSMSType();
    ASSERT_FALSE(LireEnregistrement<SMSType>(modele));
    const PassageSMSDiscipline sans = PreparerPassageSMSDiscipline(GenreSMSDiscipline::Sanctions, {sanction}, 0);
    EXPECT_EQ(sans.Nombre, 0u);
    const PassageSMSDiscipline choisi = PreparerPassageSMSDiscipline(GenreSMSDiscipline::Sanctions, {sanction}, autre);
    ASSERT_EQ(choisi.Nombre, 1u);
    EXPECT_EQ(choisi.Tableau[0].Texte, "Autre texte");
    EXPECT_EQ(LireEnregistrement<Sanction>(sanction)->SMSType, autre);
}

// Guardian 2 alone reached: the communication bears his name, not guardian 1's.
TEST_F(SMSDiscipline_, CommunicationAuNomDuResponsableAtteint) {
    const uint32_t sanction = SanctionDe("PETIT", "0633333333", 2);
    const PassageSMSDiscipline p = PreparerPassageSMSDiscipline(GenreSMSDiscipline::Sanctions, {sanction}, 0);
    ASSERT_EQ(p.Nombre, 1u);
    ASSERT_EQ(p.Groupes.size(), 1u);
    ASSERT_EQ(p.Groupes[0].Communications.size(), 1u);
    const auto c = LireEnregistrement<Communication>(p.Groupes[0].Communications[0]);
    ASSERT_TRUE(c);
    EXPECT_NE(c->Nom.Texte().find("PETIT-BIS"), std::string::npos) << c->Nom.Texte();
}

} // namespace
