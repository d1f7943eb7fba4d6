// The letters about punishments in the real program on the demonstration base, for a discipline
// officer made by the supervisor with the punishments and their letters: detentions clicked in the
// punishment list, "Publipostage" in the edit menu, the template of the red row chosen by a double
// click, then mailed where the family takes e-mail (one address refused by the server) and printed
// for the others on the school's printer, a private print service. One letter per pupil and
// template listing his punishments; a punishment marked "letter sent" only when its letter left;
// every letter that left recorded with its way. The base saved and opened again keeps it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QFile>
#include <QJsonObject>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "Boucle.h"
#include "EnvoisDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "OriginauxEssai.h"
#include "PunitionsEssai.h"
#include "SanctionsEssai.h"
#include "ServiceImpressionEssai.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "communication/discipline/FicheLancementPublipostagePunition.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl::essai_demo {
namespace {

const QString kOriginauxLivres = QStringLiteral(TVL_BINARY_DIR "/Originaux/");
constexpr ::essai::CompteEssai kBureau{"BUR", "BUREAU"};

class CourriersDisciplineDemo : public SanctionsSurDemo {
public:
    ::essai::OriginauxEssai originaux_;
    ::essai::GardeCrochet<bool> imprimerTout_{ImprimerToutDiscipline}, envoyer_{EnvoyerEmailDiscipline};

    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        SanctionsSurDemo::TearDown();
    }
    // The office user with the punishments, their entry and their letters; the templates' files laid.
    void OuvrirBureau() {
        ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
            {Droit::SBAutoriserAccesPunition, Droit::SBPermettreSaisiePunition, Droit::SBAutoriserPublipostagePunition}, 1400, 850));
        PreparerParametres();
        ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxLivres), "");
    }
    static uint32_t AvecModele(uint32_t p, uint32_t modele) {
        EXPECT_TRUE(SurEnregistrement(UnitePunitions(), p, [&] { return PunitionModifierLettreType(modele); }));
        return p;
    }
    // A row to choose of that nature double-clicked in the window, that template picked with the
    // mouse in the selection that opens, then Valider.
    static void ChoisirSurLigneRouge(TFicheLancementPublipostagePunition* f, uint32_t nature, uint32_t modele) {
        bool ouverte = false;
        test::Repondeur<TFicheSelection> selection([&](TFicheSelection* d) {
            ouverte = true;
            ChoisirDansLaSelection(d, modele);
        });
        auto* liste = f->ListeModeleCourrier->Liste;
        int rouge = -1;
        for (int row = liste->FixedRows(); row < liste->RowCount() && rouge < 0; ++row)
            if (const LigneModeleCourrier* li = f->LigneDe(row); li && !li->EstTitre && li->LettreType == 0 && li->Nature == nature) rouge = row;
        ASSERT_GE(rouge, 0) << "a row to choose";
        QTest::mouseDClick(liste->Controle(), Qt::LeftButton, {}, Milieu(liste->CalculerRectangleCellule(1, rouge)));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_TRUE(ouverte) << "the selection opened";
    }
    // "Imprimer / Mailer", then item 0 (print everybody, mail a copy) or 1 (mail those who take it,
    // print the others) of the options dialog.
    static void ImprimerMailer(TFicheLancementPublipostagePunition* f, bool imprimerTout) {
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            QRadioButton* b = imprimerTout ? c->Choix0 : c->Choix1;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    static std::optional<Punition> Lire(uint32_t p) { return LireEnregistrement<Punition>(p); }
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
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    ASSERT_TRUE(AdministrationEcrans.AutorisePublipostagePunitions());
    ASSERT_FALSE(AdministrationEcrans.AutorisePublipostageSanctions());
    const uint32_t modele = LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u) << "a detention template with its file";
    const std::string libelle = LireEnregistrement<LettreType>(modele)->Libelle.Texte();

    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    const uint32_t mail = eleves[0], papier = eleves[1], refuse = eleves[2];
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(mail, "famille.un@example.org"));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(papier, ""));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(refuse, "famille.refus@example.org"));
    ::essai::EcouteurSmtp ecouteur("refuse=famille.refus@example.org");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);

    const auto avecModele = [&](uint32_t p) { return AvecModele(p, modele); };
    const uint32_t m1 = avecModele(Creer(mail, kGenrePunitionRetenue)), m2 = Creer(mail, kGenrePunitionRetenue);
    const uint32_t p1 = Creer(papier, kGenrePunitionRetenue), r1 = avecModele(Creer(refuse, kGenrePunitionRetenue));
    const std::string nomMail = LireEnregistrement<Eleve>(mail)->Nom.Texte(), nomPapier = LireEnregistrement<Eleve>(papier)->Nom.Texte(),
                      nomRefuse = LireEnregistrement<Eleve>(refuse)->Nom.Texte();

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_TRUE(ListePunitionsAffichee());
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({m1, m2, p1, r1}));
    messages.clear();
    int fenetres = 0, options = 0;
    std::vector<LigneModeleCourrier> avant;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        avant = f->Lignes;
        EXPECT_EQ(f->Caption(), " " + TraduireCle("EcnMenusPublipostagePunitions"));
        EXPECT_TRUE(f->PanelChoixLettreType->isVisibleTo(f)) << "the list shows the template panel";
        EXPECT_TRUE(f->ImprimanteInstallee());
        test::SauverImage(f, "courriers-punitions-lancement-avant-choix-bureau-publipostage-punitions");
        // the red row double-clicked, the template chosen in the selection
        ChoisirSurLigneRouge(f, NaturePunitionDeGenre(kGenrePunitionRetenue), modele);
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
        EXPECT_EQ(VoiesCourriers(mail), std::vector<uint8_t>{kVoieCourriel});
        EXPECT_EQ(VoiesCourriers(papier), std::vector<uint8_t>{kVoiePapier});
        EXPECT_TRUE(VoiesCourriers(refuse).empty());
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    verifier();
    LibererVyxPrinter();
}

// Without printer: said on opening, "Imprimer" grey, "Imprimer / Mailer" still there. Printing for
// everybody with a copy by mail: the family with an address gets the mail, marked and recorded as
// mailed; the one without address gets nothing, stays unsent and is named at the end, as is the
// detention left on its red row without template; the two detentions whose template lost its file
// stay unsent, with one message, the template marked as having no file. The base saved and opened
// again keeps it.
TEST_F(CourriersDisciplineDemo, SansImprimanteFichierAbsentRienNEstMarque) {
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    test::ImprimantesEssai aucune({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    const uint32_t modele = LettreTypeDeCategorie(4);
    const uint32_t perdu = LettreTypeDeCategorie(-1, {modele});
    ASSERT_NE(modele, 0u);
    ASSERT_NE(perdu, 0u) << "a second template with its file";
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 5u);
    const uint32_t mail = eleves[0], papier = eleves[1], perdu1 = eleves[2], perdu2 = eleves[3], sans = eleves[4];
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(mail, "famille.un@example.org"));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(papier, ""));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(perdu1, "famille.trois@example.org"));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(perdu2, ""));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(sans, "famille.cinq@example.org"));
    ::essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    const uint32_t m = AvecModele(Creer(mail, kGenrePunitionRetenue), modele), p = AvecModele(Creer(papier, kGenrePunitionRetenue), modele),
                   f1 = AvecModele(Creer(perdu1, kGenrePunitionRetenue), perdu), f2 = AvecModele(Creer(perdu2, kGenrePunitionRetenue), perdu),
                   s0 = Creer(sans, kGenrePunitionRetenue);
    const std::string fichier = RepertoireCourrier() + LireEnregistrement<LettreType>(perdu)->Fichier.Texte();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(fichier))) << fichier;

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({m, p, f1, f2, s0}));
    messages.clear();
    int fenetres = 0;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnPublipostageAucuneImprimante")}) << "said at opening";
        EXPECT_FALSE(f->ImprimanteInstallee());
        EXPECT_FALSE(f->BtnConfigurer->isEnabled());
        EXPECT_TRUE(f->BtnApercu->isEnabled());
        EXPECT_FALSE(f->BtnImprimer->isEnabled()) << "nothing to print on";
        EXPECT_TRUE(f->BtnImprimerMailer->isEnabled());
        test::SauverImage(f, "courriers-punitions-sans-imprimante-bureau-publipostage-punitions");
        // the file gone behind the window's back
        ASSERT_TRUE(QFile::remove(QString::fromStdString(fichier)));
        messages.clear();
        ImprimerMailer(f, true);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    ASSERT_EQ(fenetres, 1);
    EXPECT_TRUE(ImprimerToutDiscipline);
    EXPECT_TRUE(EnvoyerEmailDiscipline);

    const std::string vus = essai_coquille::MessagesVus(messages);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), TraduireCle("EcnLancementPublipostagePbFichier")), 1) << vus;
    EXPECT_NE(vus.find(TraduireCle("EcnLancementPublipostageNonParvenu")), std::string::npos) << vus;
    EXPECT_NE(vus.find(LireEnregistrement<Eleve>(papier)->Nom.Texte()), std::string::npos) << "the family without address named\n" << vus;
    EXPECT_NE(vus.find(LireEnregistrement<Eleve>(sans)->Nom.Texte() + " " + LireEnregistrement<Eleve>(sans)->Prenom.Texte() + " (" +
                       LibelleModeleAChoisir() + ")"),
              std::string::npos)
        << "the detention without template named\n" << vus;
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1) << vus;
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("famille.un@example.org"));
    const auto verifier = [&] {
        EXPECT_EQ(Lire(m)->CourrierEnvoye, 1);
        for (const uint32_t r : {p, f1, f2, s0}) EXPECT_EQ(Lire(r)->CourrierEnvoye, 0) << r;
        EXPECT_EQ(Lire(s0)->LettreType, 0u);
        EXPECT_EQ(VoiesCourriers(mail), std::vector<uint8_t>{kVoieCourriel});
        for (const uint32_t e : {papier, perdu1, perdu2, sans}) EXPECT_TRUE(VoiesCourriers(e).empty()) << e;
        EXPECT_EQ(LireEnregistrement<LettreType>(perdu)->FichierPresent, 0) << "the template has no file any more";
        EXPECT_EQ(LireEnregistrement<LettreType>(modele)->FichierPresent, 1);
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    verifier();
}

// No family of the chosen detentions takes e-mail: "Imprimer / Mailer" says so and the window stays
// open, nothing asked and nothing sent.
TEST_F(CourriersDisciplineDemo, PersonneAvecAdresseLaFenetreResteOuverte) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    const uint32_t modele = LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleves[0], ""));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleves[1], ""));
    const uint32_t a = AvecModele(Creer(eleves[0], kGenrePunitionRetenue), modele), b = AvecModele(Creer(eleves[1], kGenrePunitionRetenue), modele);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({a, b}));
    int fenetres = 0, options = 0;
    bool ouverte = false;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        messages.clear();
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            ++options;
            c->SetModalResult(vcl::mrCancel);
        });
        QTest::mouseClick(f->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnPublipostageAucunEmailSaisi")});
        ouverte = f->isVisible() && f->ModalResult() == vcl::mrNone;
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    ASSERT_EQ(fenetres, 1);
    EXPECT_EQ(options, 0) << "no choice offered";
    EXPECT_TRUE(ouverte) << "the window stays open";
    EXPECT_EQ(Lire(a)->CourrierEnvoye, 0);
    EXPECT_EQ(Lire(b)->CourrierEnvoye, 0);
}

// The wait window's "Interrompre" clicked, and confirmed, while the first pupil's letters go (his
// second guardian's mail refused): that pupil's letter left and is marked; the other two pupils'
// detentions are untouched, no mail sent for them, nothing recorded.
TEST_F(CourriersDisciplineDemo, InterrompreLesFichesRestantesIntactes) {
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    test::ImprimantesEssai aucune({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    const uint32_t modele = LettreTypeDeCategorie(4);
    ASSERT_NE(modele, 0u);
    const std::vector<uint32_t> eleves = ElevesDeLaClasse("6A");
    ASSERT_GE(eleves.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleves[1], "famille.deux@example.org"));
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleves[2], "famille.trois@example.org"));
    // the first pupil's two guardians receive letters and take e-mail; the second's is refused
    {
        const auto e = LireEnregistrement<Eleve>(eleves[0]);
        ASSERT_TRUE(e && e->Responsables);
        ASSERT_TRUE(SurEnregistrement(UniteResponsables(), e->Responsables, [&] {
            Responsables r = *LireEnregistrement<Responsables>(e->Responsables);
            const char* adresses[] = {"famille.un@example.org", "famille.refus@example.org"};
            for (int j = 0; j < 2; ++j) {
                r.R[j].DestinataireCourrier = 1;
                r.R[j].AutorisationEmail = 1;
                r.R[j].Email.Affecter(adresses[j]);
            }
            return ModifierResponsables(r);
        }));
    }
    ::essai::EcouteurSmtp ecouteur("refuse=famille.refus@example.org");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    std::vector<uint32_t> retenues;
    for (size_t i = 0; i < 3; ++i) retenues.push_back(AvecModele(Creer(eleves[i], kGenrePunitionRetenue), modele));

    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe(retenues));
    // the refused mail's message: the wait window's "Interrompre" clicked then; its question answered yes
    std::vector<std::string> questions;
    bool clique = false;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        if (!(boutons & mbOK)) {
            questions.push_back(texte);
            return int(vcl::mrYes);
        }
        messages.push_back(texte);
        if (texte.rfind(TraduireCle("EcnCtrlsEmailPasEnvoyeA"), 0) == 0 && PatienterImp && PatienterImp->Interrompre->isVisible() && !clique) {
            clique = true;
            test::SauverImage(PatienterImp, "courriers-punitions-attente-interrompre-bureau-publipostage-punitions");
            QTest::mouseClick(PatienterImp->Interrompre, Qt::LeftButton, {}, PatienterImp->Interrompre->rect().center());
        }
        return int(vcl::mrOk);
    };
    messages.clear();
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) { ImprimerMailer(f, false); });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    EXPECT_TRUE(clique) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(questions.size(), 1u);
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("famille.un@example.org"));
    EXPECT_EQ(Lire(retenues[0])->CourrierEnvoye, 1) << "its letter left before the interruption";
    EXPECT_EQ(VoiesCourriers(eleves[0]), std::vector<uint8_t>{kVoieCourriel});
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Lire(retenues[i])->CourrierEnvoye, 0) << i;
        EXPECT_TRUE(VoiesCourriers(eleves[i]).empty()) << i;
    }
}

// The preview shows each letter with the punishments the run puts in it: a detention and an
// exclusion without template, each kind given its own template on its red row, and a detention with
// a template of its own make three letters for one pupil, each listing its own punishment.
TEST_F(CourriersDisciplineDemo, ApercuChaqueLettreSesPunitions) {
    ASSERT_NO_FATAL_FAILURE(OuvrirBureau());
    const uint32_t retenue = LettreTypeDeCategorie(4), exclusion = LettreTypeDeCategorie(5), autre = LettreTypeDeCategorie(-1, {retenue, exclusion});
    ASSERT_NE(retenue, 0u);
    ASSERT_NE(autre, 0u);
    ASSERT_NE(exclusion, 0u) << "an exclusion template with its file";
    ASSERT_NE(NaturePunitionDeGenre(kGenrePunitionExclusion), 0u);
    const uint32_t eleve = ElevesDeLaClasse("6A").at(0);
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleve, ""));
    const uint32_t d1 = Creer(eleve, kGenrePunitionRetenue), e1 = Creer(eleve, kGenrePunitionExclusion),
                   d2 = AvecModele(Creer(eleve, kGenrePunitionRetenue), autre);
    ASSERT_NO_FATAL_FAILURE(OuvrirVue(kVueListePunitions));
    ASSERT_NO_FATAL_FAILURE(ChoisirDansLaListe({d1, e1, d2}));
    struct Lettre {
        uint32_t Modele;
        std::vector<uint32_t> Retenues, Exclusions;
    };
    std::vector<Lettre> vues;
    const auto valeurs = [](const LongSet& s) { return std::vector<uint32_t>(s.Valeurs, s.Valeurs + s.Nombre); };
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ChoisirSurLigneRouge(f, NaturePunitionDeGenre(kGenrePunitionRetenue), retenue);
        ChoisirSurLigneRouge(f, NaturePunitionDeGenre(kGenrePunitionExclusion), exclusion);
        ASSERT_TRUE(f->BtnApercu->isEnabled());
        test::Repondeur<TNewFicheApercuCourrier> apercu([&](TNewFicheApercuCourrier* a) {
            for (int n = 0; n < 5; ++n) {
                vues.push_back({a->LettresTypesDestinataires.at(size_t(a->IndexDestinataire - 1)), valeurs(a->Contexte.Retenues),
                                valeurs(a->Contexte.Exclusions)});
                if (n == 0) test::SauverImage(a, "courriers-punitions-apercu-bureau-publipostage-punitions");
                if (!a->BtnSuivant->isVisible()) break;
                QTest::mouseClick(a->BtnSuivant, Qt::LeftButton);
                essai_coquille::TournerJusquAOisivete();
            }
            QTest::mouseClick(a->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnApercu, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    ASSERT_EQ(vues.size(), 3u);
    const std::vector<uint32_t> rien;
    EXPECT_EQ(vues[0].Modele, retenue);
    EXPECT_EQ(vues[0].Retenues, std::vector<uint32_t>{d1});
    EXPECT_EQ(vues[0].Exclusions, rien);
    EXPECT_EQ(vues[1].Modele, exclusion);
    EXPECT_EQ(vues[1].Retenues, rien);
    EXPECT_EQ(vues[1].Exclusions, std::vector<uint32_t>{e1});
    EXPECT_EQ(vues[2].Modele, autre);
    EXPECT_EQ(vues[2].Retenues, std::vector<uint32_t>{d2});
    EXPECT_EQ(Lire(d1)->CourrierEnvoye, 0) << "a preview sends nothing";
}

// The sanction list, for a user with the sanctions and their letters: a blame with its template
// and a warning without, of one pupil, picked with the mouse; the window's three columns, the red
// row given the sanctions' template; the preview's one letter lists both; mailed: one letter for
// both, the warning given the template, both marked; the base saved and opened again keeps it.
TEST_F(CourriersDisciplineDemo, SanctionsDeLaListeUneLettrePourLesDeux) {
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme(SystemeImprimante);
    test::ImprimantesEssai aucune({}, "");
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAutoriserAccesSanction, Droit::SBPermettreSaisieSanction, Droit::SBAutoriserPublipostageSanction}, 1400, 850));
    PreparerSanctions();
    ASSERT_TRUE(AdministrationEcrans.AutorisePublipostageSanctions());
    ASSERT_FALSE(AdministrationEcrans.AutorisePublipostagePunitions());
    ASSERT_EQ(::essai::PoserCorpsLettresTypes(kOriginauxLivres), "");
    const uint32_t modele = LettreTypeDeCategorie(9);
    ASSERT_NE(modele, 0u) << "a sanctions template with its file";
    const uint32_t eleve = ElevesDeLaClasse("6A").at(0);
    ASSERT_NO_FATAL_FAILURE(FamilleCourrier(eleve, "famille.un@example.org"));
    ::essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    const uint32_t blame = CreerSanction(eleve, kSanctionBlame, ObjetComportement(1));
    ASSERT_TRUE(SurEnregistrement(UniteSanctions(), blame, [&] { return SanctionModifierLettreType(modele); }));
    const uint32_t avertissement = CreerSanction(eleve, kSanctionAvertissement, ObjetComportement(1));
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranSaisieSanctions));
    ASSERT_NO_FATAL_FAILURE(OuvrirSousEcran(kSousEcranListeSanctions));
    ASSERT_TRUE(ListeSanctionsAffichee());
    auto* liste = FicheAffListeSanction()->ListeSanctions->Liste;
    for (const uint32_t s : {blame, avertissement}) {
        ASSERT_GT(PositionLigneSanction(s), 0u) << s;
        const int rangee = int(PositionLigneSanction(s)) + liste->FixedRows() - 1;
        const vcl::TRect r = liste->CalculerRectangleCellule(liste->LirePositionAfficheeColonne(liste->LireNumeroColonne("ColNomEleve")) - 1, rangee);
        QTest::mouseClick(liste->Controle(), Qt::LeftButton, s == blame ? Qt::NoModifier : Qt::ControlModifier, Milieu(r));
        essai_coquille::TournerJusquAOisivete();
    }
    int fenetres = 0, apercus = 0;
    std::vector<uint32_t> dansLApercu;
    bool suivante = true;
    std::vector<LigneModeleCourrier> avant;
    test::Repondeur<TFicheLancementPublipostagePunition> lancement([&](TFicheLancementPublipostagePunition* f) {
        ++fenetres;
        avant = f->Lignes;
        EXPECT_EQ(f->Caption(), " " + TraduireCle("EcnMenusPublipostageSanctions"));
        EXPECT_EQ(f->GenrePublipostage, GenrePublipostageDiscipline::Sanctions);
        EXPECT_EQ(f->ListeModeleCourrier->Liste->ColCount(), 3) << "number, label, kind";
        EXPECT_TRUE(f->PanelChoixLettreType->isVisibleTo(f));
        ChoisirSurLigneRouge(f, 0, modele);
        EXPECT_EQ(f->Choix.Sanctions, modele);
        test::SauverImage(f, "courriers-sanctions-lancement-modele-choisi-bureau-publipostage-sanctions");
        // the preview: one letter, listing both
        test::Repondeur<TNewFicheApercuCourrier> apercu([&](TNewFicheApercuCourrier* a) {
            ++apercus;
            dansLApercu.assign(a->Contexte.Sanctions.Valeurs, a->Contexte.Sanctions.Valeurs + a->Contexte.Sanctions.Nombre);
            suivante = a->BtnSuivant->isVisible();
            QTest::mouseClick(a->BtnFermer, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnApercu, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ImprimerMailer(f, false);
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu("MenuEdition", "BtnPublipostage"));
    ASSERT_EQ(fenetres, 1);
    EXPECT_EQ(apercus, 1);
    EXPECT_EQ(dansLApercu, (std::vector<uint32_t>{blame, avertissement}));
    EXPECT_FALSE(suivante) << "one letter";
    ASSERT_EQ(avant.size(), 2u);
    EXPECT_EQ(avant[0].Libelle, LibelleModeleAChoisir());
    EXPECT_EQ(avant[0].Nombre, 1);
    EXPECT_EQ(avant[1].LettreType, modele);
    EXPECT_EQ(avant[1].Nombre, 1);
    EXPECT_FALSE(avant[0].EstTitre || avant[1].EstTitre) << "no heading for sanctions";
    const QJsonArray recus = ecouteur.Recus();
    EXPECT_EQ(recus.size(), 1) << "one letter for the two sanctions\n" << essai_coquille::MessagesVus(messages);
    const auto verifier = [&] {
        for (const uint32_t s : {blame, avertissement}) {
            EXPECT_EQ(LireEnregistrement<Sanction>(s)->CourrierEnvoye, 1) << s;
            EXPECT_EQ(LireEnregistrement<Sanction>(s)->LettreType, modele) << s;
        }
        EXPECT_EQ(VoiesCourriers(eleve), std::vector<uint8_t>{kVoieCourriel});
    };
    verifier();
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(kBureau));
    verifier();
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
