// The template editor in the real main window, for users made on the users screen and logged in
// through the login window: an administrator writes a new template's body with the keyboard, its
// fields and a block from the menu by the mouse and by the keys, with letterhead and frame, and finds
// it as typed once the base is opened again; a user whose group has the editing right unticked reads
// a template without changing it; two stations write one template, the question shows and neither
// text is lost.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "ComptesALEcran.h"
#include "LettresTypesFenetreEssai.h"
#include "admin/users/AdministrationUtilisateurs.h"
#include "admin/users/PanelAutorisations.h"
#include "communication/letters/CadreTexteRiche.h"
#include "communication/letters/DialogueBlocCourrier.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/PanneauLettreType.h"
#include "controls/VclBtns.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/letters/FichiersCourrier.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurEcran{"AD", "ADMIN"};
constexpr ::essai::CompteEssai kSansEditionEcran{"CR", "LETTRE"};

QString Utf8(const char* t) { return QString::fromUtf8(t); }
// A text as the failure messages print it.
std::string Lisible(const QString& t) { return t.toStdString(); }

// The profiles file the users screen writes: "AD" made in the administrators' group; the group
// "Courrier" and its user "CR" (a new users base holds "CO" already, the guidance counsellor's), the
// group's box of the templates' editing right unticked on its letters page. False when a step did
// not take.
bool ComptesFaitsALEcran(const std::string& chemin) {
    return essai_comptes::ComptesFaitsALEcran(
        chemin, {{kAdministrateurEcran, "Administrateur"},
                 {kSansEditionEcran, "Courrier sans edition", "Courrier",
                  {{"GBCourrier", "SBAutoriserEditionLettreType", Droit::SBAutoriserEditionLettreType}},
                  {Droit::SBAccesCourrierResponsable}}});
}

class EditeurLettresTypesFenetre : public LettresTypesOnglet {
protected:
    // Questions answered `reponse`, the other messages OK; all kept.
    int reponse = int(vcl::mrYes);
    void Repondre() {
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (boutons & mbOui) return reponse;
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
        };
    }
    // The accounts made on the users screen, that one logged in through the login window, then the
    // window on the base's copy and the communication tab's templates page.
    void OuvrirCompte(const ::essai::CompteEssai& compte) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(ComptesFaitsALEcran(profils));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 860));
        Repondre();
        ASSERT_TRUE(CliquerOnglet(kOngletCommunication)) << essai_coquille::MessagesVus(messages);
        ASSERT_TRUE(PageLettresTypesAffichee());
    }
    static TPanneauLettreType* Panneau() { return PanneauLettresTypes(); }
    static TEditeurPageCourrier* Editeur() { return Panneau()->Cadre()->WPRichText1; }
    static QToolButton* BoutonRubriques() { return Panneau()->Cadre()->findChild<QToolButton*>("VyxSBInsererRubrique"); }
    static QMenu* MenuOuvert() {
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static std::string Entrees(QMenu* menu) {
        std::string t;
        for (QAction* a : menu->actions()) t += a->text().toStdString() + "|";
        return t;
    }
    // The item of that text clicked in the open menu.
    static void CliquerEntree(const QString& texte) {
        QMenu* menu = MenuOuvert();
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == texte && a->isEnabled()) return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        FAIL() << "no item " << texte.toStdString() << " among " << Entrees(menu);
    }
    // The open menu walked with the down arrow to the item of that text (the first item when empty),
    // then Return.
    static void ChoisirAuClavier(const QString& texte) {
        QMenu* menu = MenuOuvert();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < 2 * menu->actions().size(); ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
            if (menu->activeAction() && (texte.isEmpty() || menu->activeAction()->text() == texte)) break;
        }
        ASSERT_NE(menu->activeAction(), nullptr);
        ASSERT_TRUE(texte.isEmpty() || menu->activeAction()->text() == texte) << texte.toStdString() << " among " << Entrees(menu);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    // The template's row clicked in the list, its body loaded in the editor (already shown, left so:
    // a second click on its row would ready it for deletion).
    void Montrer(uint32_t lettre) {
        if (LettreTypeAffichee() == lettre && Panneau()->EditeurCharge()) return;
        const int r = Rangee(lettre);
        ASSERT_GE(r, 0);
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Cellule(0, r));
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(LettreTypeAffichee(), lettre);
        ASSERT_TRUE(Panneau()->EditeurCharge()) << essai_coquille::MessagesVus(messages);
    }
    // Typed at the end of the body.
    static void TaperALaFin(const QString& texte) {
        TEditeurPageCourrier* ed = Editeur();
        QTest::mouseClick(ed->viewport(), Qt::LeftButton, {}, QPoint(ed->viewport()->width() / 2, 40));
        QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed, texte);
    }
    // The body of a template's file as the program reads it.
    static QString CorpsDuFichier(const std::string& nom) {
        TTvlCourrier c(nullptr, true);
        EXPECT_TRUE(c.Charger(nom, false)) << nom << ": " << c.DerniereErreur();
        return c.Editeur()->toPlainText();
    }
    // Another tab writes the body to its file; then the base is saved, closed and opened again and
    // the template shown afresh: the body as typed both times.
    void RelireApresRouverture(uint32_t lettre, const std::string& libelle, const QString& tape) {
        const std::string fichier = Record(lettre).Fichier.Texte();
        ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
        EXPECT_EQ(Lisible(CorpsDuFichier(fichier)), Lisible(tape));
        FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
        const uint32_t rouverte = Lettre(libelle);
        ASSERT_NE(rouverte, 0u);
        ASSERT_NO_FATAL_FAILURE(Montrer(rouverte));
        EXPECT_EQ(Lisible(Editeur()->toPlainText()), Lisible(tape));
    }
    // A message that starts with that key's text.
    bool VuAuDebut(const char* cle) const {
        const std::string t = TraduireCle(cle);
        return std::any_of(messages.begin(), messages.end(), [&t](const std::string& m) { return m.rfind(t, 0) == 0; });
    }
    static QStringList FichiersCourrier() { return QDir(QString::fromStdString(RepertoireCourrier())).entryList(QDir::Files); }
};

TEST_F(EditeurLettresTypesFenetre, LAdministrateurEcritUnModeleRetrouveTelQuelApresRouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurEcran));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    ASSERT_TRUE(AdministrationEcrans.AutoriseEditionLettresTypes());
    ASSERT_NO_FATAL_FAILURE(Creer("Convocation", 1));
    const uint32_t lettre = Lettre("Convocation");
    ASSERT_NE(lettre, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_EQ(LettreTypeAffichee(), lettre);
    ASSERT_TRUE(Panneau()->EditeurCharge());
    TEditeurPageCourrier* ed = Editeur();
    EXPECT_FALSE(ed->isReadOnly());

    // the body by the keyboard, in the empty paragraph a new body's address leaves last; a field by
    // the mouse, another and the block by the keys
    const QString adresse = ed->toPlainText();
    TaperALaFin("Madame, Monsieur,");
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, "Votre enfant ");
    QTest::mouseClick(BoutonRubriques(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(CliquerEntree(Utf8("Nom")));
    QTest::keyClicks(ed, ", en ");
    QTest::mouseClick(BoutonRubriques(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(ChoisirAuClavier(Utf8("Classe")));
    QTest::keyClicks(ed, ", a manque :");
    QTest::keyClick(ed, Qt::Key_Return);
    QString dansLeBloc;
    int dialogues = 0;
    {
        test::Repondeur<TDialogueBlocCourrier> bloc([&](TDialogueBlocCourrier* d) {
            ++dialogues;
            QTest::keyClicks(d->RichEditAbsence, "le ");
            QTest::mouseClick(d->VyxSBInsererRubrique, Qt::LeftButton);
            ChoisirAuClavier({});
            dansLeBloc = d->RichEditAbsence->toPlainText();
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseClick(BoutonRubriques(), Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(ChoisirAuClavier(Utf8("Absences personnalis\xC3\xA9" "es")));
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(dialogues, 1);
    ASSERT_TRUE(dansLeBloc.startsWith(Utf8("le \xC2\xAB")) && dansLeBloc.endsWith(Utf8("\xC2\xBB"))) << dansLeBloc.toStdString();
    const QString avantBloc =
        adresse + Utf8("Madame, Monsieur,\nVotre enfant \xC2\xABNom\xC2\xBB, en \xC2\xAB" "Classe\xC2\xBB, a manque :\n\xC2\xA7*");
    EXPECT_EQ(Lisible(ed->toPlainText()), Lisible(avantBloc + dansLeBloc + Utf8("*\xC2\xA7"))) << "the new body began with: " << adresse.toStdString();

    // the caret moved into the block by the keys, a double click there opens it again, its
    // markers kept out of the dialog
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i) QTest::keyClick(ed, Qt::Key_Left);
    QString rouvert;
    {
        test::Repondeur<TDialogueBlocCourrier> bloc([&](TDialogueBlocCourrier* d) {
            ++dialogues;
            rouvert = d->RichEditAbsence->toPlainText();
            QTest::keyClick(d->RichEditAbsence, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(d->RichEditAbsence, " (matin)");
            QTest::mouseClick(d->BtnValider, Qt::LeftButton);
        });
        QTest::mouseDClick(ed->viewport(), Qt::LeftButton, {}, ed->cursorRect().center());
        essai_coquille::TournerJusquAOisivete();
    }
    ASSERT_EQ(dialogues, 2);
    EXPECT_EQ(Lisible(rouvert), Lisible(dansLeBloc));
    const QString tape = avantBloc + dansLeBloc + Utf8(" (matin)*\xC2\xA7");
    EXPECT_EQ(Lisible(ed->toPlainText()), Lisible(tape));

    // letterhead and frame on, the picture taken with the administrator's rights
    TCadreTexteRiche* cadre = Panneau()->Cadre();
    if (!cadre->CheckBoxEnteteEtablissement->isChecked())
        QTest::mouseClick(cadre->CheckBoxEnteteEtablissement, Qt::LeftButton, {}, QPoint(6, cadre->CheckBoxEnteteEtablissement->height() / 2));
    if (!cadre->SBCadreAdresse->isChecked()) QTest::mouseClick(cadre->SBCadreAdresse, Qt::LeftButton);
    ASSERT_EQ(Panneau()->Courrier()->Entete.EnteteEtablissement, 1);
    ASSERT_EQ(Panneau()->Courrier()->Entete.CadreAdresse, 1);
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "editeur-lettre-type-administrateur-entete-cadre");

    ASSERT_NO_FATAL_FAILURE(RelireApresRouverture(lettre, "Convocation", tape));
    EXPECT_TRUE(Panneau()->Cadre()->CheckBoxEnteteEtablissement->isChecked());
    EXPECT_TRUE(Panneau()->Cadre()->SBCadreAdresse->isChecked());
    EXPECT_FALSE(Editeur()->document()->isModified());
    EXPECT_FALSE(VuAuDebut("EcnAffLettreTypePbCreation")) << essai_coquille::MessagesVus(messages);
}

// Enter as the first key of a new body, in the empty paragraph its address leaves last: each Enter adds
// its paragraph with the paragraph's format and the letter's font, and the file and the base opened
// again give the body as typed.
TEST_F(EditeurLettresTypesFenetre, LEntreeFrappeeDAbordAjouteSonParagrapheEtSeRetrouveApresRouverture) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurEcran));
    ASSERT_TRUE(AdministrationEcrans.AutoriseEditionLettresTypes());
    ASSERT_NO_FATAL_FAILURE(Creer("Convocation", 1));
    const uint32_t lettre = Lettre("Convocation");
    ASSERT_NE(lettre, 0u) << essai_coquille::MessagesVus(messages);
    TEditeurPageCourrier* ed = Editeur();
    const QString adresse = ed->toPlainText();
    QTest::mouseClick(ed->viewport(), Qt::LeftButton, {}, QPoint(ed->viewport()->width() / 2, 40));
    QTest::keyClick(ed, Qt::Key_End, Qt::ControlModifier);
    const QTextBlock vide = ed->textCursor().block();
    ASSERT_TRUE(vide.text().isEmpty()) << "the new body ends with: " << Lisible(vide.text());
    const int premier = vide.blockNumber();
    const QTextBlockFormat paragraphe = vide.blockFormat();
    const QFont police = ed->textCursor().charFormat().font();
    const int blocs = ed->document()->blockCount();

    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(ed->document()->blockCount(), blocs + 1);
    QTest::keyClicks(ed, "Madame, Monsieur,");
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClick(ed, Qt::Key_Return);
    QTest::keyClicks(ed, "Veuillez agreer");
    EXPECT_EQ(ed->document()->blockCount(), blocs + 3);
    const QString tape = adresse + Utf8("\nMadame, Monsieur,\n\nVeuillez agreer");
    EXPECT_EQ(Lisible(ed->toPlainText()), Lisible(tape));
    for (QTextBlock b = ed->document()->findBlockByNumber(premier); b.isValid(); b = b.next()) {
        QTextCursor fin(b);
        fin.movePosition(QTextCursor::EndOfBlock);
        EXPECT_TRUE(b.blockFormat() == paragraphe) << "paragraph " << b.blockNumber() << " " << Lisible(b.text());
        EXPECT_EQ(fin.charFormat().font().family(), police.family()) << "paragraph " << b.blockNumber();
        EXPECT_EQ(fin.charFormat().font().pointSizeF(), police.pointSizeF()) << "paragraph " << b.blockNumber();
    }
    essai_coquille::TournerJusquAOisivete();
    test::SauverImage(f, "editeur-lettre-type-administrateur-entree-d-abord");

    ASSERT_NO_FATAL_FAILURE(RelireApresRouverture(lettre, "Convocation", tape));
    EXPECT_FALSE(VuAuDebut("EcnAffLettreTypePbCreation")) << essai_coquille::MessagesVus(messages);
}

// A template the administrator wrote, letterhead and frame on; after him the user whose group has the
// editing right unticked is not offered the templates at all, and the file stays as written.
TEST_F(EditeurLettresTypesFenetre, SansLeDroitDEditionLeCorpsNEstPasOffert) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurEcran));
    ASSERT_NO_FATAL_FAILURE(Creer("Retard repete", 2));
    const uint32_t lettre = Lettre("Retard repete");
    ASSERT_NE(lettre, 0u) << essai_coquille::MessagesVus(messages);
    const QString adresse = Editeur()->toPlainText();
    TaperALaFin("Votre enfant ");
    QTest::mouseClick(BoutonRubriques(), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(CliquerEntree(Utf8("Nom")));
    QTest::keyClicks(Editeur(), " arrive en retard.");
    const QString corps = Editeur()->toPlainText();
    ASSERT_EQ(Lisible(corps), Lisible(adresse + Utf8("Votre enfant \xC2\xABNom\xC2\xBB arrive en retard.")));
    TCadreTexteRiche* cadre = Panneau()->Cadre();
    if (!cadre->CheckBoxEnteteEtablissement->isChecked())
        QTest::mouseClick(cadre->CheckBoxEnteteEtablissement, Qt::LeftButton, {}, QPoint(6, cadre->CheckBoxEnteteEtablissement->height() / 2));
    if (!cadre->SBCadreAdresse->isChecked()) QTest::mouseClick(cadre->SBCadreAdresse, Qt::LeftButton);
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();

    // the other user logged in through the login window, the base opened again
    ASSERT_TRUE(connexion_->Connecter(kSansEditionEcran, [] { return ConnecterEtChoisirModeAcces({}); }));
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    ASSERT_FALSE(AdministrationEcrans.AutoriseEditionLettresTypes());
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesCourriers());
    const std::string fichier = RepertoireCourrier() + Record(lettre).Fichier.Texte();
    std::string avant;
    ASSERT_TRUE(LireFichierEntier(fichier, avant));
    ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    ASSERT_NE(OngletsCommunication(), nullptr);
    EXPECT_FALSE(OngletsCommunication()->isTabVisible(kPageCommunicationModeles));
    EXPECT_EQ(PageCommunicationCourante(), kPageCommunicationCourriersEnvoyes);
    EXPECT_FALSE(PageLettresTypesAffichee());
    test::SauverImage(f, "editeur-lettre-type-sans-edition-page-courriers");

    // left by another tab, and the base saved: the file as it was
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    std::string apres;
    ASSERT_TRUE(LireFichierEntier(fichier, apres));
    EXPECT_EQ(apres, avant);
}

#ifdef TVL_STATION_COURRIERS
// This station shows a template being typed while another one, a process of its own on the same
// base's folders, writes that template's file. Leaving the template asks; answered No, the other's
// text stays and this one's is written beside it; answered Yes, this one's replaces it.
TEST_F(EditeurLettresTypesFenetre, DeuxPostesEcriventLeMemeModeleLaQuestionEtRienDePerdu) {
    ASSERT_NO_FATAL_FAILURE(OuvrirCompte(kAdministrateurEcran));
    ASSERT_NO_FATAL_FAILURE(Creer("Commune", 1));
    const uint32_t lettre = Lettre("Commune");
    ASSERT_NE(lettre, 0u) << essai_coquille::MessagesVus(messages);
    const std::string nom = Record(lettre).Fichier.Texte();
    test::ProcessusStation autre(TVL_STATION_COURRIERS);
    ASSERT_EQ(autre.Demander("base " + Base()), "ok");

    for (const int choix : {int(vcl::mrNo), int(vcl::mrYes)}) {
        SCOPED_TRACE(choix == int(vcl::mrNo) ? "answered No" : "answered Yes");
        reponse = choix;
        messages.clear();
        ASSERT_NO_FATAL_FAILURE(Montrer(lettre));
        TaperALaFin(choix == int(vcl::mrNo) ? " ici" : " encore");
        const QString ici = Editeur()->toPlainText();
        const std::string labas = choix == int(vcl::mrNo) ? "labas" : "ailleurs";
        ASSERT_EQ(autre.Demander("modele " + nom + " " + labas), "ok");
        const QStringList avant = FichiersCourrier();

        ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
        EXPECT_TRUE(VuAuDebut("EcnAffLettreTypeModifieAilleurs")) << essai_coquille::MessagesVus(messages);
        const QStringList apres = FichiersCourrier();
        if (choix == int(vcl::mrNo)) {
            EXPECT_EQ(Lisible(CorpsDuFichier(nom)), labas) << "the other station's text stays";
            ASSERT_EQ(apres.size(), avant.size() + 1);
            QString copie;
            for (const QString& f : apres)
                if (!avant.contains(f)) copie = f;
            EXPECT_EQ(Lisible(CorpsDuFichier(copie.toStdString())), Lisible(ici)) << "this one's is kept beside";
            EXPECT_TRUE(VuAuDebut("EcnAffLettreTypeCopieEnregistree")) << essai_coquille::MessagesVus(messages);
        } else {
            EXPECT_EQ(Lisible(CorpsDuFichier(nom)), Lisible(ici)) << "written over once asked";
            EXPECT_EQ(apres.size(), avant.size());
        }
        ASSERT_TRUE(CliquerOnglet(kOngletCommunication));
    }
    ASSERT_NO_FATAL_FAILURE(Montrer(lettre));
    test::SauverImage(f, "editeur-lettre-type-administrateur-deux-postes");
}
#endif

} // namespace
} // namespace tvl::essai_demo
