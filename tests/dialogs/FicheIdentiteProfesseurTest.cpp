// The teachers' files page as a user uses it: choose teachers in the list with the mouse, fill the form's
// fields with the keyboard going on with Enter, tick a box for several teachers; the base checked
// afterwards, the picture in build/test-artifacts.
#include <gtest/gtest.h>

#include "GardeCrochet.h"

#include "dialogs/Attente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheIdentiteProfesseur.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "people/ListeProfesseurs.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/SelectionPhoto.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "people/pupils/EcnEleve.h"
#include "basefile/EnteteBase.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/Folders.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "RepondeurSaisie.h"
#include "UtilisateursEssai.h"
#include "controls/AdministrationPourEcrans.h"

namespace tvl {
namespace {

class FicheProf : public ::testing::Test {
public:
    // the hooks put back to what the modules installed, whatever the test put there
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    // the secretary's office with every right; users whose group does not change the teachers' files, or
    // not the photos
    static constexpr essai::CompteEssai kSansFichesProfesseurs{"SFP", "PROFS"};
    static constexpr essai::CompteEssai kSansPhotos{"SPH", "PHOTO"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{{{kSansFichesProfesseurs, "Sans fiches professeurs", ngModification,
                                      essai::SansDroits({Droit::SBModifFicheProfesseur})},
                                     {kSansPhotos, "Sans photos", ngModification, essai::SansDroits({Droit::SBModifPhotoEleve})}}};
    vcl::TForm fenetre;
    QWidget* hote = nullptr;
    std::vector<std::string> messages;
    TProcAfficherMessage ancien;
    CoquillePourEcrans anciensLiens;
    TDispositionFenetrePrincipale disposition;
    TDispositionFenetrePrincipale* ancienneDisposition = nullptr;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        anciensLiens = CoquilleEcrans;
        ancienneDisposition = DispositionFenetrePrincipale;
        disposition.ClasseLargeur = 4;
        DispositionFenetrePrincipale = &disposition;
        CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
            VueRessourceCourante = vue;
            RegistreCoquille().VueRessource(vue).Activer(h, a);
            RegistreCoquille().VueRessource(vue).Actualiser(0);
        };
        CoquilleEcrans.DeselectionnerVueRessource = [] { RegistreCoquille().VueRessource(kVueRessourceProfesseurs).Desactiver(); };
        CoquilleEcrans.ActualiserVueCourante = [](bool, int32_t) { ActualiserFicheIdentiteProfesseur(); };
        EtatUtilisateur.Verrouille = false;
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(CreerProfesseur("Martin", "Anne"));
        ASSERT_TRUE(ModifierEmailProfesseur("anne.martin@exemple.fr", 1));
        ASSERT_TRUE(ModifierTelPortableProfesseur("0611223344"));
        ASSERT_TRUE(CreerProfesseur("Bernard", "Luc"));
        ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
        ASSERT_TRUE(CreerProfesseur("Durand", "Paul"));
        ExtraireTousProfesseurs(true);
        ASSERT_TRUE(connexion.Connecter(essai::kSecretaire));
        OngletCourant = 1;
        fenetre.SetBounds(0, 0, 1000, 600);
        hote = new QWidget(&fenetre);
        hote->setGeometry(0, 0, 1000, 600);
        OuvrirPageFichesProfesseurs(hote);
        fenetre.Show();
        QApplication::setActiveWindow(&fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        DisposerPageFichesProfesseurs();
        ASSERT_NE(FicheIdentiteProfesseur(), nullptr);
    }
    void TearDown() override {
        FermerPageFichesProfesseurs();
        VueRessourceCourante = 0;
        OngletCourant = 0;
        FermerBase();
        CoquilleEcrans = anciensLiens;
        DispositionFenetrePrincipale = ancienneDisposition;
        SelectionRessources.Reinitialiser();
    }
    static std::string T(const char* cle) { return TraduireCle(cle); }
    static TFicheAffichageInfosProfesseurIdent* F() { return FicheIdentiteProfesseur(); }
    static TVyxSortedStringList* L() { return FicheListeProfesseurs()->ListeProfesseurs; }
    static uint32_t Prof(const std::string& nom) {
        for (const auto& l : TableTriProfesseurs()) {
            StockageAllerAuRecord(UniteProfesseurs().Table(), l.Professeur);
            if (ProfesseurCourant().Nom.Texte() == nom) return l.Professeur;
        }
        return 0;
    }
    // A click (Ctrl: added to the selection) on the teacher's row.
    static void Choisir(const std::string& nom, bool ajouter = false) {
        const auto& t = TableTriProfesseurs();
        int row = -1;
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].Professeur == Prof(nom)) row = int(i) + L()->Liste->FixedRows();
        ASSERT_GE(row, 0);
        vcl::TRect r;
        L()->RectangleCellule(0, row, r);
        QTest::mouseClick(L()->Liste->Client(), Qt::LeftButton, ajouter ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint(r.Left + 5, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
    }
    // A click on a field, then the texts typed one after the other; Escape afterwards.
    static void Saisir(TVyxPanel* panel, std::deque<std::string> textes) {
        const size_t n = textes.size();
        test::RepondeurSaisie r(std::move(textes));
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, panel->height() / 2));
        TVL_ATTENDRE_QUE(r.Reponses() >= int(n) && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        EXPECT_TRUE(r.Reponses() >= int(n) && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()));
        QApplication::processEvents();
    }
    static InfosProfesseur Infos(const std::string& nom) {
        StockageAllerAuRecord(UniteProfesseurs().Table(), Prof(nom));
        EXPECT_TRUE(ProfesseurAllerAuxInfos());
        return InfosProfesseurCourante();
    }
};

TEST_F(FicheProf, SansSelectionLaFicheEstInactive) {
    EXPECT_EQ(F()->PanelTitreProfesseurIdent->Caption(), T("EcnAffInfosProfesseurIdentSelectionnezProfesseur"));
    EXPECT_FALSE(F()->PanelProfesseurIdent->isEnabled());
}

TEST_F(FicheProf, SaisieEnchaineeDuNomAuNumen) {
    Choisir("Durand");
    EXPECT_EQ(F()->PanelTitreProfesseurIdent->Caption(), T("EcnAffInfosProfesseurIdentIdentiteDe") + " Durand Paul");
    EXPECT_TRUE(F()->VyxPanelNom->isEnabled());
    // 31 characters: the first 30 stored; then the first name, and Escape stops the chain
    Saisir(F()->VyxPanelNom, {"Abcdefghijklmnopqrstuvwxyzabcde", "Jean"});
    const uint32_t p = SelectionRessources[kVueRessourceProfesseurs].Premier();
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p));
    EXPECT_EQ(ProfesseurCourant().Nom.Texte(), "Abcdefghijklmnopqrstuvwxyzabcd");
    EXPECT_EQ(ProfesseurCourant().Prenom.Texte(), "Jean");
    // with no e-mail ticked, the town leads to the landline, then to the mobile and the NUMEN; blanks
    // removed
    Saisir(F()->VyxPanelVille, {"Lyon", "01 02 03 04 05", "06 07 08 09 10", "12ABC"});
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), p));
    ASSERT_TRUE(ProfesseurAllerAuxInfos());
    const InfosProfesseur i = InfosProfesseurCourante();
    EXPECT_EQ(i.Ville.Texte(), "Lyon");
    EXPECT_EQ(i.TelFixe.Texte(), "0102030405");
    EXPECT_EQ(i.TelPortable.Texte(), "0607080910");
    EXPECT_EQ(i.Numen.Texte(), "12ABC");
    EXPECT_EQ(F()->VyxPanelTelPortable->Caption(), "0607080910");
    EXPECT_TRUE(F()->CheckBoxSMS->isEnabled());
    test::SauverImage(&fenetre, "FicheIdentiteProfesseur");
}

TEST_F(FicheProf, UnNomVideNEstPasStocke) {
    Choisir("Durand");
    Saisir(F()->VyxPanelNom, {"   "});
    EXPECT_TRUE(ProfesseursTrouverParNomPrenom("Durand", "Paul"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FicheProf, EmailCocheLaVilleMeneAuMail) {
    Choisir("Martin");
    EXPECT_TRUE(F()->CheckBoxEmail->isChecked());
    Saisir(F()->VyxPanelVille, {"Paris", "anne@exemple.fr"});
    EXPECT_EQ(Infos("Martin").Emails[0].Adresse.Texte(), "anne@exemple.fr");
    EXPECT_EQ(Infos("Martin").TelFixe.Texte(), "");
}

TEST_F(FicheProf, IdentifiantEtMotDePasseTropCourts) {
    Choisir("Durand");
    Saisir(F()->VyxPanelIdentifiant, {"abcd"});
    Saisir(F()->VyxPanelMotDePasse, {"court"});
    EXPECT_EQ(messages, (std::vector<std::string>{T("TvlProfesseurLoginTropPetit"), T("EcnProfesseurMotDePasseTropCours")}));
    Saisir(F()->VyxPanelIdentifiant, {"pdurand"});
    StockageAllerAuRecord(UniteProfesseurs().Table(), Prof("Durand"));
    EXPECT_EQ(LireLoginProfesseurCourant(), "PDURAND");
}

TEST_F(FicheProf, PortableVideCaseSMSInactiveEtRienStocke) {
    // Bernard accepts text messages without a mobile: the box is unticked on screen, not in the base
    Choisir("Bernard");
    EXPECT_FALSE(F()->CheckBoxSMS->isEnabled());
    EXPECT_FALSE(F()->CheckBoxSMS->isChecked());
    EXPECT_TRUE(Infos("Bernard").AccepteSMS);
    // the landline and the mobile are not chosen without an address: the e-mail boxes stay inactive
    EXPECT_FALSE(F()->CheckBoxEmail->isEnabled());
}

TEST_F(FicheProf, TroisProfesseursRecoiventLaCaseSMS) {
    Choisir("Bernard");
    Choisir("Durand", true);
    Choisir("Martin", true);
    EXPECT_EQ(F()->PanelTitreProfesseurIdent->Caption(), "3 " + T("EcnAffInfosProfesseurIdentProfesseursSelectionnes"));
    EXPECT_EQ(F()->PanelTitreProfesseurIdent->Font().Color(), vcl::clRed);
    EXPECT_TRUE(F()->VyxPanelNom->Caption().empty());
    EXPECT_FALSE(F()->VyxPanelNom->isEnabled());
    ASSERT_TRUE(F()->CheckBoxSMS->isEnabled());
    // unticked on refresh: one click ticks it for all three
    QTest::mouseClick(F()->CheckBoxSMS, Qt::LeftButton, {}, QPoint(5, F()->CheckBoxSMS->height() / 2));
    for (const char* nom : {"Bernard", "Durand", "Martin"}) EXPECT_TRUE(Infos(nom).AccepteSMS) << nom;
    test::SauverImage(&fenetre, "FicheIdentiteProfesseur-Trois");
}

TEST_F(FicheProf, SansDroitRienNEstModifiable) {
    ASSERT_TRUE(connexion.Connecter(kSansFichesProfesseurs));
    Choisir("Martin");
    EXPECT_FALSE(F()->VyxPanelNom->isEnabled());
    EXPECT_FALSE(F()->CheckBoxSMS->isEnabled());
    EXPECT_FALSE(F()->CheckBoxEmail->isEnabled());
    EXPECT_FALSE(F()->VyxPanelIdentifiant->isVisible());
    // the refusal to open an entry on an inactive field
    QTest::mouseClick(F()->VyxPanelNom, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
}

// The form by the window's width, with and without the notebook box (administrator or not): from class 1
// to 3, the profile moves up to the main classes' line in the password column, the box 3 pixels below it,
// the login and password move down 7 pixels (below the box when it shows), the current year's frame goes
// to 110 pixels (+20 with the box); wider, the box goes to the right of the profile and the frame keeps
// 130 pixels; in class 3 the first names take 150 pixels and address lines 2 and 4 take 189; the photo 5
// pixels from the first names. No visible control of the year overlaps another.
TEST_F(FicheProf, DispositionSelonLaLargeur) {
    struct Cas {
        int Classe;
        int Largeur;
        bool Administrateur;
    };
    for (const Cas c : {Cas{4, 1000, false}, Cas{4, 1000, true}, Cas{3, 800, false}, Cas{3, 800, true}, Cas{1, 560, true}}) {
        SCOPED_TRACE("classe " + std::to_string(c.Classe) + (c.Administrateur ? " administrateur" : ""));
        const bool admin = c.Administrateur;
        ASSERT_TRUE(connexion.Connecter(admin ? essai::kSuperviseur : essai::kSecretaire));
        FermerPageFichesProfesseurs();
        disposition.ClasseLargeur = c.Classe;
        fenetre.SetBounds(0, 0, c.Largeur, 600);
        hote->setGeometry(0, 0, c.Largeur, 600);
        OuvrirPageFichesProfesseurs(hote);
        DisposerPageFichesProfesseurs();
        Choisir("Martin");
        ASSERT_NE(F(), nullptr);
        const bool etroite = c.Classe <= 3;
        auto* f = F();
        EXPECT_EQ(f->CBAutoriseConsultationCDT->isVisible(), admin);
        ASSERT_TRUE(f->VyxPanelIdentifiant->isVisible());
        ASSERT_TRUE(f->VyxPanelMotDePasse->isVisible());
        const QRect combo = f->ComboBoxAutorisation->geometry();
        if (etroite) {
            EXPECT_EQ(combo.y(), f->VyxPanelPrincipalDe->Top()) << "on the head-teacher row";
            EXPECT_EQ(combo.x(), f->VyxPanelMotDePasse->Left()) << "in the password column";
            EXPECT_EQ(f->VyxPanelIdentifiant->Top(), 60 + 7 + (admin ? 20 : 0));
        } else {
            EXPECT_GT(combo.y(), f->VyxPanelIdentifiant->Top() + f->VyxPanelIdentifiant->Height());
            EXPECT_EQ(f->VyxPanelIdentifiant->Top(), 60);
        }
        EXPECT_EQ(f->LabelAutorisation->x(), combo.x());
        if (etroite) {
            EXPECT_EQ(f->CBAutoriseConsultationCDT->y(), combo.y() + combo.height() + 3);
            EXPECT_EQ(f->VyxPanelAnneeEnCours->Height(), 110 + (admin ? 20 : 0));
        } else {
            // beside the profile, in the password column: the frame keeps its height
            EXPECT_EQ(f->CBAutoriseConsultationCDT->y(), combo.y() + 1);
            EXPECT_EQ(f->CBAutoriseConsultationCDT->x(), f->VyxPanelMotDePasse->Left());
            EXPECT_EQ(f->VyxPanelAnneeEnCours->Height(), 130);
        }
        if (admin) {
            EXPECT_GE(f->CBAutoriseConsultationCDT->width(), f->CBAutoriseConsultationCDT->sizeHint().width()) << "its text cut";
        }
        EXPECT_EQ(f->VyxPanelMotDePasse->Top(), f->VyxPanelIdentifiant->Top());
        // nothing of the year overlaps, everything inside its frame
        std::vector<QWidget*> annee;
        for (QWidget* w : f->VyxPanelAnneeEnCours->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) annee.push_back(w);
        for (size_t i = 0; i < annee.size(); ++i) {
            EXPECT_LE(annee[i]->geometry().bottom(), f->VyxPanelAnneeEnCours->Height()) << annee[i]->objectName().toStdString();
            for (size_t j = i + 1; j < annee.size(); ++j)
                EXPECT_FALSE(annee[i]->geometry().intersects(annee[j]->geometry()))
                    << annee[i]->objectName().toStdString() << " / " << annee[j]->objectName().toStdString();
        }
        EXPECT_EQ(f->VyxPanelPrenoms->Width(), etroite ? 150 : 190);
        EXPECT_EQ(f->VyxPanelAdresse2->Width(), etroite ? 189 : 220);
        EXPECT_EQ(f->VyxPanelAdresse4->Width(), etroite ? 189 : 220);
        EXPECT_EQ(f->VyxPanelPhoto->Left(), f->VyxPanelPrenoms->Left() + f->VyxPanelPrenoms->Width() + 5);
        if (c.Classe == 3 && admin) test::SauverImage(&fenetre, "FicheIdentiteProfesseur-Etroite");
        if (c.Classe == 1) test::SauverImage(&fenetre, "FicheIdentiteProfesseur-Classe1");
        if (c.Classe == 4 && admin) test::SauverImage(&fenetre, "FicheIdentiteProfesseur-Large");
    }
}

// The retouch button opens the window on the chosen teacher; the validated photo is stored for him and
// the form, refreshed, shows it at once.
TEST_F(FicheProf, RetoucheDeLaPhotoDuProfesseur) {
    const uint32_t martin = Prof("Martin");
    QImage photo(640, 480, QImage::Format_RGB888);
    photo.fill(QColor(40, 120, 200));
    const QByteArray jpeg = EncoderJPEG(photo);
    TFluxMemoire f;
    f.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    ASSERT_TRUE(EcrirePhotoProfesseur(martin, f));
    Choisir("Martin");
    ASSERT_TRUE(F()->AvecPhoto);
    ASSERT_TRUE(F()->ButtonSelectionPhoto->isVisible());
    EXPECT_LT(F()->ImagePhoto->pixmap().height(), 78) << "a landscape photo";
    const TProcAfficherMessage ok = ProcAfficherMessage;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(texte);
        return int(vcl::mrYes);
    };
    // the teachers' cursor elsewhere: the window takes the chosen teacher
    StockageAllerAuRecord(UniteProfesseurs().Table(), Prof("Durand"));
    bool vu = false;
    test::Repondeur<TFicheSelectionPhoto> script([&](TFicheSelectionPhoto* d) {
        vu = true;
        ASSERT_NE(d->Frame, nullptr);
        EXPECT_EQ(d->Frame->Photo.size(), QSize(640, 480));
        QTest::mouseClick(d->Frame->SpeedButtonRotPlus90, Qt::LeftButton);
        QTest::mouseClick(d->Frame->ButtonAssocierIndividu, Qt::LeftButton);
    });
    QTest::mouseClick(F()->ButtonSelectionPhoto, Qt::LeftButton);
    ProcAfficherMessage = ok;
    EXPECT_TRUE(vu);
    TFluxMemoire lu;
    LirePhotoProfesseur(martin, lu);
    const QImage rangee = DecoderImage(lu.EnOctets());
    ASSERT_FALSE(rangee.isNull());
    EXPECT_LT(rangee.width(), rangee.height()) << "the portrait crop replaced the photo";
    EXPECT_EQ(F()->ImagePhoto->pixmap().height(), 100) << "the sheet shows the stored crop";
    TFluxMemoire autre;
    LirePhotoProfesseur(Prof("Durand"), autre);
    EXPECT_EQ(autre.Taille(), 0u);
    QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
}

// The teachers' data screen in the data tab, with its real pages: the list, then the files through the
// page button; the form shows the teacher chosen in the list.
TEST_F(FicheProf, EcranDesDonneesDesProfesseursDansLOnglet) {
    FermerPageFichesProfesseurs();
    // the shell: the chosen view becomes the current selection, a change refreshes the tab
    CoquilleEcrans.SelectionnerVueRessource = [](int vue, QWidget* h, int32_t a) {
        VueRessourceCourante = vue;
        SelectionRessources.Genre = vue;
        RegistreCoquille().VueRessource(vue).Activer(h, a);
        RegistreCoquille().VueRessource(vue).Actualiser(0);
    };
    CoquilleEcrans.ActualiserVueCourante = [](bool, int32_t a) { ActualiserOngletDonnees(a, 0, 0); };
    CoquilleEcrans.RedimensionnerVueCourante = [] {
        if (VueRessourceCourante) RegistreCoquille().VueRessource(VueRessourceCourante).Redimensionner();
    };
    QWidget* onglet = new QWidget(&fenetre);
    onglet->setGeometry(0, 0, 1000, 600);
    auto* l = new QVBoxLayout(onglet);
    l->setContentsMargins(0, 0, 0, 0);
    onglet->show();
    RemplirPagesDonneeProfesseur();
    RegistreCoquille().VueOnglet(kOngletDonnees).Activer(onglet, kPageProfesseurs);
    QApplication::processEvents();
    DisposerOngletDonnees();
    QApplication::processEvents();
    ASSERT_NE(FicheDonneeProfesseur(), nullptr);
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageListeProfesseurs);
    ASSERT_NE(FicheListeProfesseurs(), nullptr);
    EXPECT_TRUE(FicheListeProfesseurs()->ListeProfesseurs->isVisible());
    Choisir("Martin");
    EXPECT_TRUE(FicheDonneeProfesseur()->BtnGenererBase->isEnabled());
    test::SauverImage(&fenetre, "DonneeProfesseur-Liste-Reelle");
    auto* bouton = fenetre.findChild<QAbstractButton*>("BtnAfficherFicheProfesseur");
    ASSERT_NE(bouton, nullptr);
    // the page buttons at the host's top right, 5 points from the edge
    QWidget* boutons = FicheDonneeProfesseur()->PanelBoutonsDonneeProfesseur;
    const QWidget* ecran = FicheDonneeProfesseur();
    // the secretary's six pages: list, files, services, bases, profiles, pupils
    EXPECT_EQ(boutons->width(), 6 * 28 + 3);
    EXPECT_EQ(ecran->width() - (boutons->x() + boutons->width()), 5);
    QTest::mouseClick(bouton, Qt::LeftButton);
    QApplication::processEvents();
    DisposerOngletDonnees();
    QApplication::processEvents();
    EXPECT_EQ(PageDonneeProfesseurCourante(), kPageFichesProfesseurs);
    ASSERT_NE(F(), nullptr);
    EXPECT_EQ(F()->PanelTitreProfesseurIdent->Caption(), T("EcnAffInfosProfesseurIdentIdentiteDe") + " Martin Anne");
    test::SauverImage(&fenetre, "DonneeProfesseur-Fiches-Reelle");
    RegistreCoquille().VueOnglet(kOngletDonnees).Desactiver();
}

// An image chosen by a double click on the photo: only the jpg, jpeg, gif and bmp extensions, with
// content of the announced format, become the selected teacher's photo.
TEST_F(FicheProf, PhotoParDoubleClic) {
    Entete.IdentifiantBase = 40377;
    std::string photos;
    RepertoirePhotosProfesseurs(photos);
    std::filesystem::remove_all(photos);
    QTemporaryDir dossier;
    auto ecrire = [&](const char* nom, const QByteArray& octets) {
        QFile f(dossier.path() + "/" + nom);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return (dossier.path() + "/" + nom).toStdString();
    };
    auto image = [](const char* format, int w, int h) {
        QByteArray octets;
        QBuffer b(&octets);
        b.open(QIODevice::WriteOnly);
        QImage i(w, h, QImage::Format_RGB888);
        i.fill(QColor(40, 120, 200));
        QImageWriter(&b, format).write(i);
        return octets;
    };
    const std::string png = ecrire("photo.png", image("png", 40, 50)), tif = ecrire("photo.tif", image("bmp", 40, 50)),
                      faux = ecrire("faux.jpg", image("png", 40, 50)), bmp = ecrire("photo.BMP", image("bmp", 40, 50)),
                      jpg = ecrire("photo.jpg", image("jpg", 120, 150));
    Choisir("Martin");
    const uint32_t martin = Prof("Martin");
    ASSERT_TRUE(F()->ImagePhoto->isEnabled());
    EXPECT_FALSE(F()->AvecPhoto);
    EXPECT_FALSE(F()->ButtonSelectionPhoto->isVisible());
    std::string choisi;
    F()->ChoisirFichierPhoto = [&] { return choisi; };
    for (const std::string& f : {png, tif, faux}) {
        choisi = f;
        QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
        EXPECT_TRUE(ProfesseurSansPhoto(martin)) << f;
    }
    choisi = bmp;
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    EXPECT_FALSE(ProfesseurSansPhoto(martin));
    EXPECT_TRUE(ProfesseurSansPhoto(Prof("Durand")));
    choisi = jpg;
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    TFluxMemoire flux;
    ASSERT_TRUE(LirePhotoProfesseur(martin, flux));
    EXPECT_EQ(DecoderImage(flux.EnOctets(), nullptr).size(), QSize(120, 150));
    EXPECT_TRUE(F()->AvecPhoto);
    EXPECT_TRUE(F()->ButtonSelectionPhoto->isVisible());
    test::SauverImage(&fenetre, "FicheIdentiteProfesseur-Photo");
    // without the right to change photos, the double click asks nothing
    ASSERT_TRUE(connexion.Connecter(kSansPhotos));
    bool demande = false;
    F()->ChoisirFichierPhoto = [&] {
        demande = true;
        return png;
    };
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    EXPECT_FALSE(demande);
    std::filesystem::remove_all(photos);
}

} // namespace
} // namespace tvl
