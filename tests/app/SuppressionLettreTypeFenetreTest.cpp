// A letter template deleted in the running program by an administrator of a "Direction" group
// logged in through the login window: the two base parameters that named it are emptied, in the
// base saved with File > Save and opened again, and its file leaves the base's letter folder; a
// template another one chains to keeps its file and the parameters.
#include "ParametresFenetreEssai.h"

#include <QFileInfo>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "controls/AdministrationPourEcrans.h"
#include "communication/letters/FichiersCourrier.h"
#include "tables/communication/TvlLettreType.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

constexpr ::essai::CompteEssai kDirectionLettreType{"ADM", "ADMIN"};

class SuppressionLettreTypeFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    SuppressionLettreTypeFenetre() : ParametresFenetreEssai({{kDirectionLettreType, "Direction", ngAdministration}}, kDirectionLettreType) {}
    QTemporaryDir dossier_;

    void SetUp() override {
        ParametresFenetreEssai::SetUp();
        ASSERT_EQ(ModeAcces, kAccesModification);
        ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    }
    // A template with its file in the base's letter folder; its Ident.
    static uint32_t ModeleAvecFichier(const std::string& libelle, uint32_t suivante = 0) {
        const std::string fichier = libelle + ".COU";
        EXPECT_TRUE(CreerLettreType(libelle, kCategorieLettreDivers, suivante, 0, fichier, 0, true, false)) << libelle;
        const uint32_t ident = LettreTypeCourante().Ident;
        EnteteCourrier e;
        e.LibelleLettreType = libelle;
        e.Categorie = kCategorieLettreDivers;
        EXPECT_TRUE(RemplacerFichier(RepertoireCourrier() + fichier, EcrireEnteteCourrier(e) + "{\\rtf1 " + libelle + "}"));
        return ident;
    }
    static bool FichierLa(const std::string& libelle) { return QFileInfo::exists(QString::fromStdString(RepertoireCourrier() + libelle + ".COU")); }
};

TEST_F(SuppressionLettreTypeFenetre, LAdministrateurSupprimeUnModeleSesParametresEtSonFichierSuivent) {
    // saved first: the letter folder lies beside the base's file
    const std::string chemin = dossier_.filePath("Ecole.TVL").toStdString();
    EnregistrerFermerRouvrir(chemin);
    ASSERT_FALSE(RepertoireCourrier().empty());
    ASSERT_TRUE(QFileInfo(QString::fromStdString(RepertoireCourrier())).isDir());
    const uint32_t convocation = ModeleAvecFichier("Convocation");
    const uint32_t numero = NumeroCourant(UniteLettresTypes());
    const uint32_t rappel = ModeleAvecFichier("Rappel");
    ModeleAvecFichier("Relance", rappel);
    ASSERT_TRUE(parametres::ModifierLettreTypeAbsenceDeMotifInconnu(convocation));
    ASSERT_TRUE(parametres::ModifierLettreTypeRetardDeMotifInconnu(convocation));

    // chained to: refused, the file and the parameters kept
    ASSERT_TRUE(TrouverLettreTypeParLibelle("Rappel"));
    messages.clear();
    EXPECT_FALSE(SupprimerLettreType());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(TraduireCle("TvlLettreTypeUtiliseeChainage")), std::string::npos) << messages[0];
    EXPECT_TRUE(FichierLa("Rappel"));

    ASSERT_TRUE(StockageAllerAuRecord(UniteLettresTypes().Table(), numero));
    EXPECT_TRUE(SupprimerLettreType());
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Convocation"));
    EXPECT_FALSE(FichierLa("Convocation")) << "the deleted template's file";
    EXPECT_TRUE(FichierLa("Rappel"));
    EXPECT_EQ(LettreTypeAbsenceDeMotifInconnu(), 0u);
    EXPECT_EQ(LettreTypeRetardDeMotifInconnu(), 0u);

    EnregistrerFermerRouvrir(chemin);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(LettreTypeAbsenceDeMotifInconnu(), 0u);
    EXPECT_EQ(LettreTypeRetardDeMotifInconnu(), 0u);
    EXPECT_FALSE(TrouverLettreTypeParLibelle("Convocation"));
    EXPECT_TRUE(TrouverLettreTypeParLibelle("Rappel"));
}

} // namespace
} // namespace tvl
