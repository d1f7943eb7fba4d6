// The free mail merge in the real program on the demonstration base, by a secretary made on the
// users screen with the right to write to teachers and logged in through the login window: the data
// tab's teachers page, three teachers picked with the mouse, the edit menu's "Publipostage", a
// letter written on the spot with the teacher's name field; printed on a private print service in one
// job, or mailed to a local listener that refuses one of them with the one without an address printed.
// What went is read back from the queue, the listener and the base saved and reopened.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../controls/Ecran.h"
#include "../print/ImpressionEssai.h"
#include "../print/PagesDessineesEssai.h"
#include "Artefacts.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "ServiceImpressionEssai.h"
#include "app/FicheMenus.h"
#include "communication/DialoguePublipostage.h"
#include "communication/EcouteurSmtp.h"
#include "communication/letters/CadrePublipostageLibre.h"
#include "controls/VclDialogue.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mailmerge/ChoixPublipostage.h"
#include "communication/mailmerge/FichePublipostageLibre.h"
#include "communication/mailmerge/LettresFamilles.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/VclListeTriee.h"
#include "dialogs/EcnSaisieChaine.h"
#include "dialogs/ElementsDialogue.h"
#include "people/LignesProfesseurs.h"
#include "people/ListeElevesTemporaire.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "tables/personnes/TvlResponsable.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "communication/mailmerge/PublipostageLibre.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include <QListWidget>
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlProfesseur.h"
#include "objectdb/Traduction.h"

namespace tvl {
namespace {

struct ProfesseurChoisi {
    uint32_t Numero = 0;
    std::string Nom, Email;
};

class PublipostageLibreDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<uint8_t> imprimer_{ChoixPublipostageImprimer}, email_{ChoixPublipostageEmail};
    ::essai::GardeCrochet<OperationsImprimantesSysteme> systeme_{SystemeImprimante};
    std::vector<ProfesseurChoisi> profs;

    void TearDown() override {
        ::essai::EffacerReglagesCourrier();
        LibererVyxPrinter();
        FenetreSurDemo::TearDown();
    }

    // "SE", made by the supervisor on the users screen in a group "Secretariat" that keeps the right
    // to write to teachers; logged in, then the window on the base.
    void OuvrirSecretariat() {
        static constexpr ::essai::CompteEssai kSecretariat{"SE", "ECOLE"};
        connexion_.emplace();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(
            CheminFichierProfils,
            {{kSecretariat, "Secretariat", "Secretariat", {}, {Droit::SBPublipostageProfesseurDivers, Droit::SBPublipostageEleveDivers}}}));
        ASSERT_TRUE(connexion_->Connecter(kSecretariat, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_EQ(CodeUtilisateurCourant, "SE");
        ASSERT_TRUE(AdministrationEcrans.AutorisePublipostageProfesseurs());
    }

    static void CliquerLigne(TVyxSortedStringList* l, int ligne, Qt::KeyboardModifiers touches) {
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows() + ligne, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, touches,
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }

    // The teachers page, its first three rows picked (a click, then two with Ctrl); the first given
    // the address that takes mail, the second the refused one, the third none.
    void ChoisirTroisProfesseurs() {
        ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
        ASSERT_NE(FicheListeProfesseurs(), nullptr);
        TVyxSortedStringList* l = FicheListeProfesseurs()->ListeProfesseurs;
        const std::vector<LigneTriProfesseur>& lignes = TableTriProfesseurs();
        ASSERT_GE(lignes.size(), 3u);
        const char* adresses[] = {"premier@exemple.fr", "refuse@exemple.fr", ""};
        for (int i = 0; i < 3; ++i) {
            ProfesseurChoisi p;
            p.Numero = lignes[size_t(i)].Professeur;
            p.Nom = LireEnregistrement<Professeur>(p.Numero)->Nom.Texte();
            p.Email = adresses[i];
            ASSERT_TRUE(SurEnregistrement(UniteProfesseurs(), p.Numero, [&] {
                return ModifierEmailProfesseur(p.Email, 1);
            })) << p.Nom;
            profs.push_back(p);
        }
        CliquerLigne(l, 0, {});
        CliquerLigne(l, 1, Qt::ControlModifier);
        CliquerLigne(l, 2, Qt::ControlModifier);
        ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 3u);
    }

    // In the dialog: "Rédiger un autre courrier", a line typed and the teacher's name inserted from
    // the fields' menu.
    static void RedigerLettre(TFichePublipostage* d, bool avecNom = true) {
        ASSERT_TRUE(d->BtnRedigerAutreCourrier->isVisible());
        QTest::mouseClick(d->BtnRedigerAutreCourrier, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        TCadrePublipostageLibre* cadre = d->FrameCourrierLibre;
        ASSERT_NE(cadre, nullptr);
        QWidget* editeur = cadre->WPRichText1;
        editeur->setFocus();
        QTest::keyClicks(editeur, "Reunion du conseil pour ");
        if (!avecNom) return;
        QTest::mouseClick(cadre->VyxSBInsererRubrique, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        QAction* nom = nullptr;
        for (QAction* a : cadre->PopupMenuInsererRubrique->actions())
            if (a->text() == "Nom")
                nom = a;
        ASSERT_NE(nom, nullptr);
        nom->trigger();
        cadre->PopupMenuInsererRubrique->hide();
        essai_coquille::TournerJusquAOisivete();
    }

    // The letter written saved as the template "Conseil" through the name box; its record.
    static uint32_t EnregistrerConseil(TFichePublipostage* d) {
        test::Repondeur<TFicheSaisieChaine> nom([](TFicheSaisieChaine* s) {
            QTest::keyClicks(s->EditSaisieCommentaire, "Conseil");
            QTest::keyClick(s->EditSaisieCommentaire, Qt::Key_Return);
            QTest::keyClick(s->BtnValider, Qt::Key_Return);
        });
        QTest::mouseClick(d->BitBtnEnregistrerLettreType, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        return d->LettreTypeEnregistree;
    }

    void CliquerPublipostage() {
        QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("BtnPublipostage"));
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(bouton->isVisible() && bouton->isEnabled());
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }

    // The sent-letter records of the teachers: the teacher and the way the letter left.
    static std::multiset<std::pair<uint32_t, uint8_t>> Envoyes() {
        std::multiset<std::pair<uint32_t, uint8_t>> r;
        TTableStockage* t = UniteCourriersEnvoyes().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            if ((CourrierEnvoyeCourant().Genre & 0x7F) == kCourrierProfesseur)
                r.insert({CourrierEnvoyeCourant().Destinataire, CourrierEnvoyeCourant().Voie});
        return r;
    }
    static size_t Compter(const std::string& texte, const std::string& motif) {
        size_t n = 0;
        for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
            ++n;
        return n;
    }
};

// "Imprimer": the three letters, each naming its teacher, in one job of the queue; each recorded
// as sent to its teacher, as a free letter, and still there once the base is saved and reopened.
TEST_F(PublipostageLibreDemo, TroisProfesseursImprimesEnUnTravail) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe())
        GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    test::SauverImage(f, "publipostage-libre-professeurs-choisis-utilisateur-secretariat");
    messages.clear();
    int dialogues = 0;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        ++dialogues;
        EXPECT_EQ(d->Caption(), TraduireCle("EcnPublipostagePublipostageProfesseur"));
        EXPECT_EQ(d->GenreDestinataire, 1);
        EXPECT_EQ(d->ModeDestinataires, 5) << "the selected teachers";
        EXPECT_TRUE(d->RdBtnSelection->isChecked());
        EXPECT_EQ(win::FromQString(d->RdBtnSelection->text()),
                  TraduireCle("EcnPublipostageSelectionnes") + "3)");
        EXPECT_FALSE(d->BtnImprimer->isEnabled()) << "no template chosen";
        test::SauverImage(d, "publipostage-libre-dialogue-utilisateur-secretariat");
        RedigerLettre(d);
        test::SauverImage(d, "publipostage-libre-lettre-redigee-utilisateur-secretariat");
        ASSERT_TRUE(d->BtnImprimer->isEnabled());
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    ASSERT_EQ(dialogues, 1);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_EQ(Compter(texte, "Reunion du conseil pour"), 3u) << texte;
    for (const ProfesseurChoisi& p : profs)
        EXPECT_EQ(Compter(texte, "pour " + p.Nom), 1u) << p.Nom << "\n" << texte;
    const std::multiset<std::pair<uint32_t, uint8_t>> attendus{
        {profs[0].Numero, kVoiePapier}, {profs[1].Numero, kVoiePapier}, {profs[2].Numero, kVoiePapier}};
    EXPECT_EQ(Envoyes(), attendus);

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(Envoyes(), attendus) << "kept by the base";
    TTableStockage* t = UniteCourriersEnvoyes().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        if ((CourrierEnvoyeCourant().Genre & 0x7F) == kCourrierProfesseur) {
            EXPECT_EQ(CourrierEnvoyeCourant().LettreType, 0u) << "a free letter";
        }
    }
}

// "Imprimer / Mailer", the second choice: the first teacher mailed, the server refusing the second
// (its address said, no record), the third without address printed. Recorded: the two that left.
TEST_F(PublipostageLibreDemo, MailAccepteRefuseEtImprimeSansAdresse) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe())
        GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ::essai::EcouteurSmtp ecouteur("refuse=refuse@exemple.fr");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    messages.clear();
    // the refusal's kind and title, the message handed on to the fixture's
    uint8_t genreRefus = 255;
    std::string titreRefus;
    const TProcAfficherMessage suivant = ProcAfficherMessage;
    ProcAfficherMessage = [&, suivant](bool i, const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                                       QWidget* w, bool t) {
        if (texte.rfind(TraduireCle("EcnCtrlsEmailPasEnvoyeA"), 0) == 0) {
            genreRefus = genre;
            titreRefus = titre;
        }
        return suivant(i, texte, titre, genre, boutons, w, t);
    };
    int choix = 0;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        RedigerLettre(d);
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            ++choix;
            EXPECT_EQ(win::FromQString(c->Choix1->text()), TraduireCle("EcnPublipostageRadioEmailProf"));
            QTest::mouseClick(c->Choix1, Qt::LeftButton, {}, QPoint(8, c->Choix1->height() / 2));
            test::SauverImage(c, "publipostage-libre-choix-envoi-utilisateur-secretariat");
            QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
        });
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    EXPECT_EQ(choix, 1);
    EXPECT_EQ(ChoixPublipostageImprimer, 0);
    const std::string vus = essai_coquille::MessagesVus(messages);
    EXPECT_NE(vus.find(TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " refuse@exemple.fr"), std::string::npos)
        << vus;
    EXPECT_EQ(genreRefus, gmSimple) << "a plain message";
    EXPECT_EQ(titreRefus, TraduireCle("EcnCtrlsEnvoiEmailImpossible"));
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 1);
    EXPECT_TRUE(recus[0].toObject()["a"].toString().contains("premier@exemple.fr"));
    EXPECT_TRUE(recus[0].toObject()["html"].toString().contains(win::ToQString("pour " + profs[0].Nom)));
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_EQ(Compter(texte, "Reunion du conseil pour"), 1u) << texte;
    EXPECT_EQ(Compter(texte, "pour " + profs[2].Nom), 1u) << texte;
    EXPECT_EQ(Envoyes(), (std::multiset<std::pair<uint32_t, uint8_t>>{{profs[0].Numero, kVoieCourriel},
                                                                      {profs[2].Numero, kVoiePapier}}))
        << "the refused mail left nothing";
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    EXPECT_EQ(Envoyes(), (std::multiset<std::pair<uint32_t, uint8_t>>{{profs[0].Numero, kVoieCourriel},
                                                                      {profs[2].Numero, kVoiePapier}}));
}

// Without a printer: said at opening, "Imprimer" stays grey with the letter written, the mails still
// go; the teacher without an address gets nothing, and no record says he did.
TEST_F(PublipostageLibreDemo, SansImprimanteSeulsLesMailsPartent) {
    test::ImprimantesEssai aucune({}, "");
    ::essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    ::essai::ReglerCourrierLocal(ecouteur.port);
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    messages.clear();
    int choix = 0;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnPublipostageAucuneImprimante")})
            << "said at opening";
        EXPECT_FALSE(d->BtnConfigurer->isEnabled());
        RedigerLettre(d);
        EXPECT_FALSE(d->BtnImprimer->isEnabled()) << "nothing to print on";
        EXPECT_TRUE(d->BtnImprimerMailer->isEnabled());
        test::SauverImage(d, "publipostage-libre-sans-imprimante-utilisateur-secretariat");
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            ++choix;
            QTest::mouseClick(c->ButtonImprimer, Qt::LeftButton);
        });
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    EXPECT_EQ(choix, 1);
    const QJsonArray recus = ecouteur.Recus();
    ASSERT_EQ(recus.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(
            recus[i].toObject()["a"].toString().contains(QString::fromStdString(profs[size_t(i)].Email)))
            << i;
    EXPECT_EQ(Envoyes(), (std::multiset<std::pair<uint32_t, uint8_t>>{{profs[0].Numero, kVoieCourriel},
                                                                      {profs[1].Numero, kVoieCourriel}}));
}

// The letter saved as a template under a name typed in the name box: printed, each record names
// that template. Then its file gone from the letter folder: a second run says so once, leaves no
// record, and the template is marked as having no file.
TEST_F(PublipostageLibreDemo, LettreEnregistreeCommeModeleEtFichierDisparu) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe())
        GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    messages.clear();
    uint32_t modele = 0;
    {
        test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
            RedigerLettre(d);
            modele = EnregistrerConseil(d);
            ASSERT_NE(modele, 0u);
            EXPECT_EQ(LireEnregistrement<LettreType>(modele)->Libelle.Texte(), "Conseil");
            EXPECT_EQ(LireEnregistrement<LettreType>(modele)->Categorie, 11);
            QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    }
    ASSERT_NE(modele, 0u);
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    EXPECT_EQ(Compter(test::Poppler("pdftotext", {QString::fromStdString(travail), "-"}),
                      "Reunion du conseil pour"),
              3u);
    size_t duModele = 0;
    {
        TTableStockage* t = UniteCourriersEnvoyes().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            duModele += (CourrierEnvoyeCourant().Genre & 0x7F) == kCourrierProfesseur &&
                        CourrierEnvoyeCourant().LettreType == modele;
    }
    EXPECT_EQ(duModele, 3u);
    const size_t avant = Envoyes().size();

    // the template chosen in the list, its file removed behind the dialog's back
    const std::string fichier =
        RepertoireCourrier() + LireEnregistrement<LettreType>(modele)->Fichier.Texte();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(fichier))) << fichier;
    messages.clear();
    test::Repondeur<TFichePublipostage> seconde([&](TFichePublipostage* d) {
        ASSERT_EQ(d->Modeles.size(), 1u);
        vcl::TRect r;
        TVyxSortedStringList* l = d->ListeModeleCourrier;
        l->RectangleCellule(0, l->Liste->FixedRows(), r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(d->LettreTypeChoisie, modele);
        ASSERT_TRUE(d->BtnImprimer->isEnabled());
        ASSERT_TRUE(QFile::remove(QString::fromStdString(fichier)));
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    size_t pb = 0;
    for (const std::string& m : messages)
        pb += m == TraduireCle("EcnLancementPublipostagePbFichier");
    EXPECT_EQ(pb, 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Envoyes().size(), avant) << "no letter left";
    EXPECT_EQ(LireEnregistrement<LettreType>(modele)->FichierPresent, 0);
}

// A free letter given up for a template: written, "Imprimer / Mailer" clicked and the print/mail
// dialog left by "Retour", then "Choisir une lettre type" and a template picked. What is printed and
// recorded is that template's letter, not the free one; back at the list nothing is chosen, so
// neither the preview nor the print buttons can be used until a template is picked.
TEST_F(PublipostageLibreDemo, LettreLibreAbandonneePourUnModele) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe())
        GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    messages.clear();
    uint32_t modele = 0;
    int retours = 0;
    bool apercuApresRetour = true, imprimerApresRetour = true;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        // the template "Conseil", saved from a first letter
        RedigerLettre(d);
        modele = EnregistrerConseil(d);
        ASSERT_NE(modele, 0u);
        QTest::mouseClick(d->BitBtnChoisirLettreType, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();

        // a second, free letter, offered to the print/mail dialog and taken back
        QTest::mouseClick(d->BtnRedigerAutreCourrier, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_NE(d->FrameCourrierLibre, nullptr);
        d->FrameCourrierLibre->WPRichText1->setFocus();
        QTest::keyClicks(d->FrameCourrierLibre->WPRichText1, "Lettre libre abandonnee");
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage* c) {
            ++retours;
            QTest::mouseClick(c->ButtonRetour, Qt::LeftButton);
        });
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(d->isVisible()) << "the dialog stays open";
        QTest::mouseClick(d->BitBtnChoisirLettreType, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        apercuApresRetour = d->BtnApercu->isEnabled();
        imprimerApresRetour = d->BtnImprimer->isEnabled();
        EXPECT_EQ(d->LettreTypeChoisie, 0u);
        EXPECT_TRUE(win::FromQString(d->MemoInfo->toPlainText()).rfind(TraduireCle("EcnPublipostageChoisissezUnModele"), 0) == 0)
            << "the note no longer says no template exists: " << d->MemoInfo->toPlainText().toStdString();
        test::SauverImage(d, "publipostage-libre-retour-aux-modeles-utilisateur-secretariat");

        // "Conseil" picked and printed
        ASSERT_EQ(d->Modeles.size(), 1u);
        CliquerLigne(d->ListeModeleCourrier, 0, {});
        ASSERT_EQ(d->LettreTypeChoisie, modele);
        ASSERT_TRUE(d->BtnImprimer->isEnabled());
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    EXPECT_EQ(retours, 1);
    EXPECT_FALSE(apercuApresRetour) << "no template chosen yet";
    EXPECT_FALSE(imprimerApresRetour);
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    const std::string texte = test::Poppler("pdftotext", {QString::fromStdString(travail), "-"});
    EXPECT_EQ(Compter(texte, "Reunion du conseil pour"), 3u) << texte;
    EXPECT_EQ(Compter(texte, "Lettre libre abandonnee"), 0u) << texte;
    size_t duModele = 0, libres = 0;
    TTableStockage* t = UniteCourriersEnvoyes().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0)) {
        if ((CourrierEnvoyeCourant().Genre & 0x7F) != kCourrierProfesseur) continue;
        duModele += CourrierEnvoyeCourant().LettreType == modele;
        libres += CourrierEnvoyeCourant().LettreType == 0;
    }
    EXPECT_EQ(duModele, 3u);
    EXPECT_EQ(libres, 0u);
}

// "Imprimer / Mailer" with three teachers none of whom has an address: the teachers' message, the
// dialog left open, nothing run; closed by "Fermer", nothing recorded.
TEST_F(PublipostageLibreDemo, AucuneAdresseLeDialogueResteOuvert) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    for (const ProfesseurChoisi& p : profs) {
        SurEnregistrement(UniteProfesseurs(), p.Numero, [] { return ModifierEmailProfesseur("", 1); });
        ASSERT_EQ(LireEmailProfesseur(p.Numero, 1), "") << p.Nom;
    }
    messages.clear();
    int choix = 0;
    bool ouvertApres = false;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        RedigerLettre(d);
        test::Repondeur<TFicheDialoguePublipostage> mode([&](TFicheDialoguePublipostage*) { ++choix; });
        QTest::mouseClick(d->BtnImprimerMailer, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        ouvertApres = d->isVisible();
        QTest::mouseClick(d->BitBtnAnnuler, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnPublipostageAucunEmailProfSaisi")});
    EXPECT_TRUE(ouvertApres);
    EXPECT_EQ(choix, 0) << "no print/mail dialog";
    EXPECT_TRUE(Envoyes().empty());
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// The run interrupted after its first teacher (the wait window's button is seen between two
// recipients): that letter printed and recorded; the two others neither printed nor recorded.
TEST_F(PublipostageLibreDemo, InterrompuApresLePremierLesAutresIntacts) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(ChoisirTroisProfesseurs());
    // the free letter as the dialog keeps it in memory
    TTvlCourrier lettre(nullptr, true);
    lettre.Entete.Categorie = CategorieLettreLibre(kLibreProfesseurs);
    lettre.Editeur()->setPlainText("Reunion du conseil");
    QByteArray octets;
    QBuffer flux(&octets);
    ASSERT_TRUE(flux.open(QIODevice::WriteOnly));
    ASSERT_TRUE(lettre.SauverDansFlux(flux));
    DemandePublipostageLibre d;
    d.Mode = ModeSelectionnesLibre(kLibreProfesseurs);
    d.LettreLibre = octets;
    int demandes = 0;
    d.Interrompre = [&] { return ++demandes > 1; };
    messages.clear();
    const BilanPublipostageLibre b = ProduirePublipostageLibre(d);
    EXPECT_TRUE(b.Interrompu);
    EXPECT_EQ(demandes, 2) << "asked before the first and the second recipient";
    EXPECT_EQ(b.LettresImprimees, 1u);
    EXPECT_EQ(b.Enregistres, 1u);
    EXPECT_EQ(Envoyes(), (std::multiset<std::pair<uint32_t, uint8_t>>{{profs[0].Numero, kVoiePapier}}));
    EXPECT_EQ(test::PagesImprimees(), 1);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
}

// The teachers page with no teacher chosen: "sélectionnés" greyed, the extracted teachers the mode.
// The list holds the teachers' templates whose file is there: not one known to have no file, nor
// "Mot de passe" for a user who is not the administrator.
TEST_F(PublipostageLibreDemo, SansProfesseurChoisiLesModelesOfferts) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(Page(kPageProfesseurs));
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 0u);
    const struct {
        const char *Libelle, *Fichier;
        bool Ecrit;
    } modeles[] = {{"Conseil", "CONSEILP.COU", true}, {"Mot de passe", "MOTPASSE.COU", true}, {"Absent", "ABSENTP.COU", false}};
    for (const auto& m : modeles) {
        std::string fichier = m.Fichier;
        if (TrouverLettreTypeParLibelle(m.Libelle)) {
            // the base's own template of that label, made a teachers' one
            LettreType r = LettreTypeCourante();
            r.Categorie = 11;
            ASSERT_TRUE(ModifierLettreType(r)) << m.Libelle;
            fichier = r.Fichier.Texte();
        } else {
            // a file the base knows missing: its flag off
            ASSERT_TRUE(CreerLettreType(m.Libelle, 11, 0, 0, fichier, 0, m.Ecrit, false)) << m.Libelle;
        }
        if (!m.Ecrit) continue;
        TTvlCourrier lettre(nullptr, true);
        lettre.Entete.Categorie = 11;
        lettre.Editeur()->setPlainText(QString::fromUtf8(m.Libelle));
        ASSERT_TRUE(lettre.Sauver(fichier, 255)) << fichier << " " << lettre.DerniereErreur();
        ASSERT_TRUE(TrouverLettreTypeParLibelle(m.Libelle));
        ASSERT_TRUE(ModifierFichierPresentLettreType(true));
    }
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    bool vu = false;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        vu = true;
        EXPECT_EQ(d->ModeDestinataires, ModeExtraitsLibre(kLibreProfesseurs));
        EXPECT_FALSE(d->RdBtnSelection->isEnabled());
        EXPECT_TRUE(d->RdBtnExtrait->isChecked());
        std::vector<std::string> libelles;
        for (const auto& [libelle, _] : d->Modeles) libelles.push_back(libelle);
        EXPECT_EQ(libelles, std::vector<std::string>{"Conseil"});
        test::SauverImage(d, "publipostage-libre-sans-professeur-choisi-utilisateur-secretariat");
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    EXPECT_TRUE(vu);
}

// The pupils page, two pupils picked with the mouse: the dialog offers the two selected pupils; a
// free letter printed goes to each of their guardians who receive letters (one letter to a pupil
// without guardians record), each recorded for its pupil.
TEST_F(PublipostageLibreDemo, DeuxElevesChoisisUneLettreParResponsable) {
    test::ImprimantesEssai imprimantes;
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    ASSERT_NE(FicheListeEleves(), nullptr);
    CliquerLigne(FicheListeEleves()->ListeEleves, 0, {});
    CliquerLigne(FicheListeEleves()->ListeEleves, 1, Qt::ControlModifier);
    const std::vector<uint32_t> eleves = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    ASSERT_EQ(eleves.size(), 2u);
    std::multiset<uint32_t> attendus;
    for (const uint32_t e : eleves)
        for (size_t n = Destinataires(*LireEnregistrement<Eleve>(e)).size(); n > 0; --n) attendus.insert(e);
    ASSERT_FALSE(attendus.empty());
    bool vu = false;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        vu = true;
        EXPECT_EQ(d->VueEleves, kVueRessourceEleves);
        EXPECT_EQ(d->ModeDestinataires, 0);
        EXPECT_EQ(win::FromQString(d->RdBtnSelection->text()), TraduireCle("EcnPublipostageSelectionnes") + "2)");
        EXPECT_EQ(d->Caption(), TraduireCle("EcnPublipostagePublipostage"));
        RedigerLettre(d, false);
        test::SauverImage(d, "publipostage-libre-deux-eleves-utilisateur-secretariat");
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    ASSERT_TRUE(vu);
    std::multiset<uint32_t> enregistres;
    TTableStockage* t = UniteCourriersEnvoyes().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        if ((CourrierEnvoyeCourant().Genre & 0x7F) == kCourrierEleve && CourrierEnvoyeCourant().LettreType == 0 &&
            CourrierEnvoyeCourant().Voie == kVoiePapier)
            enregistres.insert(CourrierEnvoyeCourant().Destinataire);
    EXPECT_EQ(enregistres, attendus);
    EXPECT_EQ(test::PagesImprimees(), int(attendus.size())) << "one page a letter";
}

// The classes page, two classes picked with the mouse, one of whose pupils also belongs to the other
// over the lists' period: the dialog offers the selected classes, and that pupil is written to once,
// every pupil of the two classes in name order.
TEST_F(PublipostageLibreDemo, DeuxClassesUnEleveCommunUneLettre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_TRUE(AdministrationEcrans.AutorisePublipostageEleves());
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    TFicheListeRessources* liste = FicheListeClasses();
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->Lignes.size(), 2u);
    double debut = 0, fin = 0;
    PeriodeAffichageListeEleves(debut, fin);
    const uint32_t a = liste->Lignes[0], b = liste->Lignes[1];
    const std::vector<uint32_t> deA = ElevesDeClasseEntreDates(a, debut, fin);
    ASSERT_FALSE(deA.empty());
    const uint32_t commun = deA.front();
    ASSERT_TRUE(CreerRelationClasseEleve(b, commun, debut, fin));
    std::set<uint32_t> attendus(deA.begin(), deA.end());
    for (const uint32_t e : ElevesDeClasseEntreDates(b, debut, fin)) attendus.insert(e);
    ASSERT_TRUE(attendus.count(commun));
    for (int ligne : {0, 1}) {
        QListWidget* l = liste->Liste;
        const QRect r = l->visualItemRect(l->item(ligne));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, ligne ? Qt::ControlModifier : Qt::NoModifier, r.center());
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 2u);
    int dialogues = 0;
    std::vector<uint32_t> collectes;
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        ++dialogues;
        EXPECT_EQ(d->VueEleves, kVueRessourceClasses);
        if (SelectionRessources[kVueRessourceEleves].Nombre() > 0) {
            EXPECT_EQ(d->ModeDestinataires, 0) << "the selected pupils win";
            QTest::mouseClick(d->RdBtnSelection, Qt::LeftButton, {}, QPoint(8, d->RdBtnSelection->height() / 2));
        }
        EXPECT_EQ(d->ModeDestinataires, 3);
        EXPECT_EQ(win::FromQString(d->RdBtnSelection->text()), TraduireCle("EcnPublipostageClassesSelectionnees") + "(2)");
        test::SauverImage(d, "publipostage-libre-deux-classes-utilisateur-secretariat");
        collectes = CollecterDestinatairesLibres(d->ModeDestinataires, d->VueEleves).Numeros;
        QTest::mouseClick(d->BtnFermer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    ASSERT_EQ(dialogues, 1);
    EXPECT_EQ(std::count(collectes.begin(), collectes.end(), commun), 1) << "one letter for the pupil of both classes";
    EXPECT_EQ(std::set<uint32_t>(collectes.begin(), collectes.end()), attendus);
    EXPECT_EQ(collectes.size(), attendus.size());
    for (size_t i = 1; i < collectes.size(); ++i) {
        const Eleve x = *LireEnregistrement<Eleve>(collectes[i - 1]), y = *LireEnregistrement<Eleve>(collectes[i]);
        EXPECT_LE(QString::compare(win::ToQString(x.Nom.Texte()), win::ToQString(y.Nom.Texte()), Qt::CaseInsensitive), 0)
            << x.Nom.Texte() << " before " << y.Nom.Texte();
    }
}

// Three guardians picked on the guardians page, the second no longer receiving letters: the run
// says so before anything, and the two others' letters are printed and recorded, kind guardians.
TEST_F(PublipostageLibreDemo, ResponsableSansCourrierDitDAbord) {
    ::essai::ServiceImpressionEssai cups;
    if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
    ASSERT_TRUE(cups.Pret()) << cups.Raison();
    ReinitialiserSystemeImprimante();
    LibererVyxPrinter();
    ASSERT_NO_FATAL_FAILURE(OuvrirSecretariat());
    ASSERT_NO_FATAL_FAILURE(Page(kPageResponsables));
    ASSERT_NE(FicheListeResponsables(), nullptr);
    const std::vector<LigneTriResponsable> lignes = LignesTriResponsables();
    ASSERT_GE(lignes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        LongSet ref;
        LongSetInitialiser(ref);
        LongSetAjouter(CoderReferenceResponsable(lignes[size_t(i)].Responsables, lignes[size_t(i)].Rang), ref);
        ModifierDestinataireCourrierResponsablesDuTableau(ref, i != 1);
        LongSetLiberer(ref);
    }
    TVyxSortedStringList* l = FicheListeResponsables()->ListeResponsables;
    CliquerLigne(l, 0, {});
    CliquerLigne(l, 1, Qt::ControlModifier);
    CliquerLigne(l, 2, Qt::ControlModifier);
    ASSERT_EQ(SelectionRessources[kVueRessourceResponsables].Nombre(), 3u);
    const size_t avant = [] {
        size_t n = 0;
        TTableStockage* t = UniteCourriersEnvoyes().Table();
        for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
            n += (CourrierEnvoyeCourant().Genre & 0x7F) == kCourrierResponsables;
        return n;
    }();
    messages.clear();
    test::Repondeur<TFichePublipostage> fiche([&](TFichePublipostage* d) {
        EXPECT_EQ(d->GenreDestinataire, 2);
        EXPECT_EQ(d->ModeDestinataires, 7);
        RedigerLettre(d, false);
        test::SauverImage(d, "publipostage-libre-responsables-utilisateur-secretariat");
        QTest::mouseClick(d->BtnImprimer, Qt::LeftButton);
    });
    ASSERT_NO_FATAL_FAILURE(CliquerPublipostage());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), TraduireCle("EcnPublipostageDroitsDestinataireCourrier")) << essai_coquille::MessagesVus(messages);
    const std::string travail = cups.AttendreTravail();
    ASSERT_FALSE(travail.empty()) << cups.Journal().toStdString();
    EXPECT_EQ(Compter(test::Poppler("pdftotext", {QString::fromStdString(travail), "-"}), "Reunion du conseil pour"), 2u);
    size_t apres = 0;
    TTableStockage* t = UniteCourriersEnvoyes().Table();
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        apres += (CourrierEnvoyeCourant().Genre & 0x7F) == kCourrierResponsables;
    EXPECT_EQ(apres, avant + 2);
}

} // namespace
} // namespace tvl
