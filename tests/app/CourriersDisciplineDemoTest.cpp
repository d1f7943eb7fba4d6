// The letters about punishments in the real program on the demonstration base, for a discipline
// officer made by the supervisor with the punishments and their letters: detentions clicked in the
// punishment list, "Publipostage" in the edit menu, the template of the red row chosen by a double
// click, then mailed where the family takes e-mail (one address refused by the server) and printed
// for the others on the school's printer, a private print service. One letter per pupil and
// template listing his punishments; a punishment marked "letter sent" only when its letter left;
// every letter that left recorded with its way. The base saved and opened again keeps it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "../print/ImpressionEssai.h"
#include "Boucle.h"
#include "EnvoisDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "OriginauxEssai.h"
#include "PunitionsEssai.h"
#include "ServiceImpressionEssai.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "communication/discipline/FicheLancementPublipostagePunition.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl::essai_demo {
namespace {

const QString kOriginauxLivres = QStringLiteral(TVL_BINARY_DIR "/Originaux/");
constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};

class CourriersDisciplineDemo : public PunitionsSurDemo {
public:
    ::essai::OriginauxEssai originaux_;
    ::essai::GardeCrochet<bool> imprimerTout_{ImprimerToutDiscipline}, envoyer_{EnvoyerEmailDiscipline};

    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        PunitionsSurDemo::TearDown();
    }
    // Guardian 1 receives letters and takes e-mail at that address (empty: no e-mail), guardian 2
    // receives nothing.
    static void Famille(uint32_t eleve, const std::string& email) {
        const auto e = LireEnregistrement<Eleve>(eleve);
        ASSERT_TRUE(e && e->Responsables);
        ASSERT_TRUE(SurEnregistrement(UniteResponsables(), e->Responsables, [&] {
            Responsables r = *LireEnregistrement<Responsables>(e->Responsables);
            r.R[0].DestinataireCourrier = 1;
            r.R[0].AutorisationEmail = email.empty() ? 0 : 1;
            r.R[0].Email.Affecter(email);
            r.R[1].DestinataireCourrier = 0;
            r.R[1].AutorisationEmail = 0;
            r.R[1].Email.Affecter("");
            return ModifierResponsables(r);
        }));
    }
    static std::optional<Punition> Lire(uint32_t p) { return LireEnregistrement<Punition>(p); }
    // The sent letters of a pupil: their ways.
    static std::vector<uint8_t> Voies(uint32_t eleve) {
        std::vector<uint8_t> v;
        ParcourirNumeros(UniteCourriersEnvoyes().Table(), [&] {
            const CourrierEnvoye& c = CourrierEnvoyeCourant();
            if (c.Genre == 0 && c.Destinataire == eleve) v.push_back(c.Voie);
            return false;
        });
        return v;
    }
    static size_t Compter(const std::string& texte, const std::string& motif) {
        size_t n = 0;
        for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
        return n;
    }
};

TEST_F(CourriersDisciplineDemo, RetenuesMaileesEtImprimeesParLeResponsableDeDiscipline) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition, Droit::SBAutoriserPublipostagePunition}, 1400, 850));
    PreparerParametres();
    ASSERT_TRUE(AdministrationEcrans.AutorisePublipostagePunitions());
    ASSERT_FALSE(AdministrationEcrans.AutorisePublipostageSanctions());
    ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxLivres), "");
    const uint32_t modele = LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u) << "a detention template with its file";
    const std::string libelle = LireEnregistrement<LettreType>(modele)->Libelle.Texte();

    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    const uint32_t mail = eleves[0], papier = eleves[1], refuse = eleves[2];
    ASSERT_NO_FATAL_FAILURE(Famille(mail, "famille.un@example.org"));
    ASSERT_NO_FATAL_FAILURE(Famille(papier, ""));
    ASSERT_NO_FATAL_FAILURE(Famille(refuse, "famille.refus@example.org"));
    ::essai::EcouteurSmtp ecouteur("refuse=famille.refus@example.org");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);

    const auto avecModele = [&](uint32_t p) {
        EXPECT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierLettreType(modele); }));
        return p;
    };
    const uint32_t m1 = avecModele(Creer(mail, kGenrePunitionRetenue)), m2 = Creer(mail, kGenrePunitionRetenue);
    const uint32_t p1 = Creer(papier, kGenrePunitionRetenue), r1 = avecModele(Creer(refuse, kGenrePunitionRetenue));
    const std::string nomMail = LireEnregistrement<Eleve>(mail)->Nom.Texte(), nomPapier = LireEnregistrement<Eleve>(papier)->Nom.Texte(),
                      nomRefuse = LireEnregistrement<Eleve>(refuse)->Nom.Texte();

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_TRUE(ListePunitionsAffichee());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({m1, m2, p1, r1}));
    messages.clear();
    int fenetres = 0, choix = 0, options = 0;
    std::vector<LigneModeleCourrier> avant;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        avant = f->Lignes;
        EXPECT_EQ(f->Caption(), " " + TraduireCle("EcnMenusPublipostagePunitions"));
        EXPECT_TRUE(f->PanelChoixLettreType->isVisibleTo(f)) << "the list shows the template panel";
        EXPECT_TRUE(f->ImprimanteInstallee());
        test::SauverImage(f, "courriers-punitions-lancement-avant-choix-bureau-publipostage-punitions");
        // the red row double-clicked, the template chosen in the selection
        {
            test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
                ++choix;
                TVyxStringList* l = d->ListeSelection->Liste;
                bool trouve = false;
                for (int row = l->FixedRows(); row < l->RowCount() && !trouve; ++row) {
                    vcl::TRect r;
                    l->RectangleCellule(0, row, r);
                    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, Milieu(r));
                    const std::vector<uint32_t> choisis = ElementsChoisis();
                    trouve = choisis.size() == 1 && choisis.front() == modele;
                }
                EXPECT_TRUE(trouve) << "the detention template is offered";
                QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
            });
            auto* liste = f->ListeModeleCourrier->Liste;
            int rouge = -1;
            for (int row = liste->FixedRows(); row < liste->RowCount() && rouge < 0; ++row)
                if (const LigneModeleCourrier* li = f->LigneDe(row); li && !li->EstTitre && li->LettreType == 0) rouge = row;
            ASSERT_GE(rouge, 0) << "a row to choose";
            QTest::mouseDClick(liste->Controle(), Qt::LeftButton, {}, Milieu(liste->CalculerRectangleCellule(1, rouge)));
            essai_coquille::TournerJusquAOisivete();
        }
        EXPECT_EQ(f->Choix.ParGenre[kGenrePunitionRetenue], modele);
        EXPECT_TRUE(f->BtnImprimer->isEnabled());
        test::SauverImage(f, "courriers-punitions-lancement-modele-choisi-bureau-publipostage-punitions");
        // "Imprimer / Mailer", mail those who take it and print the others
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            ++options;
            EXPECT_EQ(c->Caption(), TraduireCle("EcnPublipostagePunitionTitre"));
            QTest::mouseClick(c->Choix1, Qt::LeftButton, {}, QPoint(8, c->Choix1->height() / 2));
            QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    ASSERT_EQ(fenetres, 1);
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(options, 1);
    EXPECT_FALSE(ImprimerToutDiscipline);
    EXPECT_FALSE(EnvoyerEmailDiscipline);
    // the rows: the detention nature's heading, its row to choose (two pupils), the template's (two)
    ASSERT_EQ(avant.size(), 3u);
    EXPECT_TRUE(avant[0].EstTitre);
    EXPECT_EQ(avant[1].Libelle, LibelleModeleAChoisir());
    EXPECT_EQ(avant[1].Nombre, 2);
    EXPECT_EQ(avant[2].LettreType, modele);
    EXPECT_EQ(avant[2].Nombre, 2);

    // the refused address said
    const std::string vus = essai_coquille::MessagesVus(messages);
    EXPECT_NE(vus.find(TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " famille.refus@example.org"), std::string::npos) << vus;
    EXPECT_NE(vus.find(TraduireCle("EcnLancementPublipostageNonParvenu")), std::string::npos) << vus;
    // one mail taken, for the pupil with two detentions
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1) << vus;
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("famille.un@example.org"));
    // one letter printed, for the family without address
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_GE(Compter(texte, nomPapier), 1u) << texte;
    EXPECT_EQ(Compter(texte, nomMail), 0u) << "mailed, not printed\n" << texte;
    EXPECT_EQ(Compter(texte, nomRefuse), 0u) << "refused, not printed\n" << texte;
    test::SauverImage(f, "courriers-punitions-liste-apres-bureau-publipostage-punitions");

    const auto verifier = [&] {
        for (const uint32_t p : {m1, m2, p1}) {
            EXPECT_EQ(Lire(p)->CourrierEnvoye, 1) << p;
            EXPECT_EQ(Lire(p)->LettreType, modele) << p;
        }
        EXPECT_EQ(Lire(r1)->CourrierEnvoye, 0) << "the refused mail leaves it unsent";
        EXPECT_EQ(Voies(mail), std::vector<uint8_t>{kVoieCourriel});
        EXPECT_EQ(Voies(papier), std::vector<uint8_t>{kVoiePapier});
        EXPECT_TRUE(Voies(refuse).empty());
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    verifier();
    LibererVyxPrinter();
}

// Without the right the command does not answer on the list.
TEST_F(CourriersDisciplineDemo, SansLeDroitLaCommandeNeRepondPas) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition}, 1400, 850));
    PreparerParametres();
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    int fenetres = 0;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        f->SetModalResult(vcl::mrCancel);
    });
    ::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage");
    EXPECT_EQ(fenetres, 0);
}

} // namespace
} // namespace tvl::essai_demo
