// La fiche d'identité de l'élève et la fenêtre de retouche de la photo comme un utilisateur s'en
// sert : un, trois, aucun élève et un élève d'une année passée ; la chaîne de l'adresse jusqu'à
// l'e-mail à la touche Entrée, le destinataire des e-mails et des SMS qui suit la première saisie,
// le sexe de plusieurs élèves, les repas d'un jour, l'import d'une photo ; la retouche : cadre,
// rotation, validation. La base est relue après chaque geste ; les images dans build/test-artifacts.
#include <gtest/gtest.h>
#include "UtilisateursEssai.h"
#include "dialogs/Attente.h"

#include <QApplication>
#include <QBuffer>
#include <QSet>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/DatesScolarite.h"
#include "people/pupils/EcnAffInfosEleveIdent.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/SelectionPhoto.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/EssaiTables.h"
#include "recordstore/Interlocuteurs.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "people/DialoguesPourPersonnes.h"
#include "people/ImpressionPourPersonnes.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {
namespace {

// Chaque nouvelle saisie simple reçoit le texte suivant puis sa touche ; ensuite, Échap.
class Saisies {
public:
    explicit Saisies(std::deque<std::pair<std::string, Qt::Key>> textes) : textes_(std::move(textes)) {
        QObject::connect(&minuteur_, &QTimer::timeout, [this] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
            champ->setProperty("tvlRepondu", true);
            ++reponses;
            if (textes_.empty()) {
                QTest::keyClick(champ, Qt::Key_Escape);
                return;
            }
            champ->selectAll();
            if (textes_.front().first.empty()) QTest::keyClick(champ, Qt::Key_Delete);
            QTest::keyClicks(champ, QString::fromLatin1(textes_.front().first.c_str()));
            const Qt::Key k = textes_.front().second;
            textes_.pop_front();
            QTest::keyClick(champ, k);
        });
        minuteur_.start(5);
    }
    int reponses = 0;

private:
    std::deque<std::pair<std::string, Qt::Key>> textes_;
    QTimer minuteur_;
};

QByteArray JpegIdentite(int w, int h) {
    QImage i(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) i.setPixelColor(x, y, QColor((x * 3) % 256, (y * 2) % 256, 128));
    return EncoderJPEG(i);
}

class FicheIdentite : public ::testing::Test {
public:
    // les droits remis à ce que les modules ont posé, quoi que l'essai y ait mis
    essai::GardeCrochet<AdministrationPourEcrans> gardeAdministration{AdministrationEcrans};
    // les droits du programme : le superviseur, administrateur ; un utilisateur dont le groupe ne peut
    // pas changer les photos des élèves
    static constexpr essai::CompteEssai kSansPhotos{"SPH", "PHOTOS"};
    essai::DroitsDuProgramme droits;
    essai::ConnexionEssai connexion{
        {{kSansPhotos, "Sans photos", ngModification, essai::SansDroits({Droit::SBModifPhotoEleve})}}};
    std::vector<std::string> messages;
    std::deque<int> reponses;
    TProcAfficherMessage ancien;
    QWidget fenetre;
    uint32_t classe = 0;
    std::vector<uint32_t> eleves;

    void SetUp() override {
        ancien = ProcAfficherMessage;
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            messages.push_back(texte);
            if (!reponses.empty()) {
                const int r = reponses.front();
                reponses.pop_front();
                return r;
            }
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        essai::InstallerInterlocuteurLocal();
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40213;
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        const char* noms[] = {"DURAND", "BERNARD", "MARTIN"};
        const char* prenoms[] = {"Marie", "Paul", "Julie"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(CreerEleve(noms[i], prenoms[i], classe, 39000 + i));
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
        }
        fenetre.resize(680, 520);
        fenetre.show();
        SelectionRessources.Genre = kVueRessourceEleves;
        DisposerInfosEleveIdent(&fenetre);
        ASSERT_NE(FicheAffichageInfosEleveIdent(), nullptr);
    }
    void TearDown() override {
        ImpressionPersonnes.ChoisirDate = ImpressionPourPersonnes{}.ChoisirDate;
        RetirerInfosEleveIdent();
        LibererFichesOuvertes();
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        FermerBase();
        SelectionRessources.Reinitialiser();
        ProcAfficherMessage = ancien;
        TGestionnaireTypesInterlocuteur::Finaliser();
    }
    TFicheAffichageInfosEleveIdent* F() { return FicheAffichageInfosEleveIdent(); }
    void Choisir(std::vector<uint32_t> choisis) {
        SelectionRessources[kVueRessourceEleves].Definir(choisis);
        RafraichirInfosEleveIdent();
        QApplication::processEvents();
    }
    const Eleve& Relire(uint32_t e) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        return EleveCourant();
    }
    std::string Titre() { return F()->PanelTitreEleveIdent->Caption(); }
    // L'utilisateur fait défiler la fiche jusqu'à la scolarité.
    void VoirScolarite() {
        F()->Defilement->verticalScrollBar()->setValue(F()->Defilement->verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
};

TEST_F(FicheIdentite, UnTroisAucunEtUnHistorique) {
    Choisir({eleves[0]});
    EXPECT_NE(Titre().find("Marie DURAND"), std::string::npos) << Titre();
    EXPECT_EQ(F()->VyxPanelNom->Caption(), "DURAND");
    EXPECT_TRUE(F()->VyxPanelNom->isEnabled());
    EXPECT_TRUE(F()->PanelEleveIdent->isVisible());
    EXPECT_EQ(F()->ImagePhoto->text().toStdString(), "(Vide)");
    EXPECT_FALSE(F()->PhotoAffichee);
    test::SauverImage(&fenetre, "fiche-eleve-un");

    Choisir({eleves[0], eleves[1], eleves[2]});
    EXPECT_EQ(Titre().rfind("  3 ", 0), 0u) << Titre();
    EXPECT_EQ(F()->VyxPanelNom->Caption(), "");
    EXPECT_FALSE(F()->VyxPanelNom->isEnabled()) << "names are edited one pupil at a time";
    EXPECT_TRUE(F()->RBFeminin->isEnabled());
    test::SauverImage(&fenetre, "fiche-eleve-trois");

    Choisir({});
    EXPECT_NE(Titre().find("lectionnez"), std::string::npos) << Titre();
    EXPECT_FALSE(F()->RBFeminin->isEnabled());
    test::SauverImage(&fenetre, "fiche-eleve-aucun");

    StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
    ASSERT_TRUE(ModifierHistoriqueEleve(true));
    Choisir({eleves[2]});
    EXPECT_FALSE(F()->PanelEleveIdent->isVisible()) << "a pupil of a past year shows no body";
    EXPECT_EQ(F()->PanelTitreEleveIdent->Font().Color(), vcl::clBlue);
    test::SauverImage(&fenetre, "fiche-eleve-historique");
}

// Entrée dans la première ligne d'adresse ouvre la suivante, et ainsi jusqu'à l'e-mail ; la
// première adresse e-mail pose le destinataire des e-mails.
TEST_F(FicheIdentite, ChaineAdresseJusquALEmail) {
    Choisir({eleves[0]});
    ASSERT_EQ(Relire(eleves[0]).EmailAutorise, 0);
    {
    Saisies s({{"3 place Carnot", Qt::Key_Return},
               {"Batiment B", Qt::Key_Tab},
               {"", Qt::Key_Return},
               {"", Qt::Key_Return},
               {"69002", Qt::Key_Return},
               {"Lyon", Qt::Key_Return},
               {"marie@exemple.fr", Qt::Key_Return}});
    QTest::mouseClick(F()->VyxPanelAdresse1, Qt::LeftButton);
    TVL_ATTENDRE_QUE(s.reponses >= 7);
    QApplication::processEvents();
    EXPECT_EQ(s.reponses, 7) << "the chain ends at the e-mail";
    }
    const Eleve& e = Relire(eleves[0]);
    EXPECT_EQ(e.Adresse[0].Texte(), "3 place Carnot");
    EXPECT_EQ(e.Adresse[1].Texte(), "Batiment B");
    EXPECT_EQ(e.CodePostal.Texte(), "69002");
    EXPECT_EQ(e.Ville.Texte(), "Lyon");
    EXPECT_EQ(e.Email.Texte(), "marie@exemple.fr");
    EXPECT_EQ(e.EmailAutorise, 1) << "the first e-mail sets the recipient flag";
    EXPECT_EQ(F()->VyxPanelVille1->Caption(), "Lyon");

    // une autre adresse garde le drapeau ; l'effacer l'enlève
    for (const auto& [tape, drapeau] : std::vector<std::pair<std::string, int>>{{"m.durand@exemple.fr", 1}, {"", 0}}) {
        Saisies t({{tape, Qt::Key_Return}});
        QTest::mouseClick(F()->VyxPanelEmail1, Qt::LeftButton);
        TVL_ATTENDRE_QUE(t.reponses >= 1);
        EXPECT_EQ(t.reponses, 1) << tape;
        EXPECT_EQ(Relire(eleves[0]).Email.Texte(), tape);
        EXPECT_EQ(Relire(eleves[0]).EmailAutorise, drapeau) << tape;
    }
    test::SauverImage(&fenetre, "fiche-eleve-adresse");
}

// Un clic sur une ligne d'adresse pendant une autre saisie ne fait que clore (et valider) celle-ci ;
// le clic suivant ouvre la saisie de la ligne.
TEST_F(FicheIdentite, ClicPendantUneSaisieLaClotSeulement) {
    Choisir({eleves[0]});
    int ouvertures = 0;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (!champ || !champ->isVisible() || champ->property("tvlRepondu").toBool()) return;
        champ->setProperty("tvlRepondu", true);
        if (++ouvertures == 1) {
            QTest::keyClicks(champ, "rue du Lac");
            QTest::mouseClick(F()->VyxPanelAdresse2, Qt::LeftButton);
        } else {
            QTest::keyClick(champ, Qt::Key_Escape);
        }
    });
    minuteur.start(5);
    // l'entrée est modale : au retour du clic, tout ce qu'il a déclenché est fait
    QTest::mouseClick(F()->VyxPanelAdresse1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(ouvertures, 1) << "the click only closed the open entry";
    EXPECT_TRUE(!ChampSaisieSimple || !ChampSaisieSimple->isVisible());
    EXPECT_EQ(Relire(eleves[0]).Adresse[0].Texte(), "rue du Lac") << "closed by the click, the entry is validated";
    QTest::mouseClick(F()->VyxPanelAdresse2, Qt::LeftButton);
    TVL_ATTENDRE_QUE(ouvertures >= 2);
    EXPECT_EQ(ouvertures, 2) << "the next click opens the line's entry";
}

TEST_F(FicheIdentite, PortableEtDestinataireSMS) {
    Choisir({eleves[1]});
    QTest::mouseClick(F()->MaskPortable1, Qt::LeftButton);
    QTest::keyClick(F()->MaskPortable1, Qt::Key_Home);
    QTest::keyClicks(F()->MaskPortable1, "0612345678");
    QTest::keyClick(F()->MaskPortable1, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Relire(eleves[1]).Portable.Texte(), "0612345678");
    EXPECT_EQ(Relire(eleves[1]).SmsAutorise, 1);
    EXPECT_EQ(F()->MaskPortable1->text().toStdString(), "06 12 34 56 78 ");
    F()->MaskPortable1->setFocus();
    F()->MaskPortable1->clear();
    QTest::keyClick(F()->MaskPortable1, Qt::Key_Return);
    EXPECT_EQ(Relire(eleves[1]).Portable.Texte(), "");
    EXPECT_EQ(Relire(eleves[1]).SmsAutorise, 0);
}

// L'identifiant compte ses caractères une fois rogné et se range en majuscules ; un identifiant
// d'un autre élève est refusé. Le mot de passe "*****" validé tel quel garde le mot de passe
// masqué ; "  ab  " est trop court. Le numéro national d'un autre élève est refusé, un numéro vide
// toujours accepté.
TEST_F(FicheIdentite, IdentifiantMotDePasseEtNumeroNational) {
    Choisir({eleves[0]});
    auto login = [&] {
        Relire(eleves[0]);
        std::string t;
        LireLoginEleveCourant(t);
        return t;
    };
    auto saisir = [&](QWidget* champ, const std::string& texte, bool doubleClic) {
        Saisies s({{texte, Qt::Key_Return}});
        if (doubleClic) QTest::mouseDClick(champ, Qt::LeftButton);
        else QTest::mouseClick(champ, Qt::LeftButton);
        TVL_ATTENDRE_QUE(s.reponses >= 1);
        QApplication::processEvents();
        EXPECT_EQ(s.reponses, 1) << texte;
    };
    const std::string avant = login();
    struct Cas {
        const char* tape;
        const char* cle; // le message attendu, nul : rangé
        std::string range;
    } cas[] = {
        {"abcd", "TvlProfesseurLoginTropPetit", avant},
        {"  abcd  ", "TvlProfesseurLoginTropPetit", avant},
        {"bernard", "EcnAffInfosEleveIdentEleveExisteDeja", avant},
        {"ab cd", nullptr, "AB CD"},
    };
    for (const Cas& c : cas) {
        messages.clear();
        saisir(F()->VyxPanelIdentifiant, c.tape, false);
        EXPECT_EQ(login(), c.range) << c.tape;
        if (c.cle) EXPECT_EQ(messages, std::vector<std::string>{TraduireCle(c.cle)}) << c.tape;
        else EXPECT_TRUE(messages.empty()) << c.tape;
    }
    EXPECT_EQ(F()->VyxPanelIdentifiant->Caption(), "AB CD");

    auto motDePasse = [&] {
        Relire(eleves[0]);
        std::string t;
        LireMotDePasseEleveCourant(t);
        return t;
    };
    messages.clear();
    saisir(F()->VyxPanelMotDePasse, "  ab  ", false);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnProfesseurMotDePasseTropCours")});
    saisir(F()->VyxPanelMotDePasse, "secret1", false);
    EXPECT_EQ(motDePasse(), "SECRET1");
    StockageAllerAuRecord(UniteEleves().Table(), eleves[0]);
    ASSERT_TRUE(ModifierMotDePasseEleve(TMotDePasse::Codage.Coder("CACHE99", ""), true));
    Choisir({eleves[0]});
    EXPECT_EQ(F()->VyxPanelMotDePasse->Caption(), "*****");
    saisir(F()->VyxPanelMotDePasse, "*****", false);
    EXPECT_EQ(motDePasse(), "CACHE99") << "the mask validated unchanged keeps the password";

    StockageAllerAuRecord(UniteEleves().Table(), eleves[1]);
    tvl::Eleve autre = EleveCourant();
    autre.NumeroNational.Affecter("0123456789A");
    ASSERT_TRUE(ModifierEleve(autre, false));
    Choisir({eleves[0]});
    messages.clear();
    saisir(F()->VyxPanelNumeroNational, "0123456789A", true);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffInfosEleveIdentEleveNumeroNationalExisteDeja")});
    EXPECT_EQ(Relire(eleves[0]).NumeroNational.Texte(), "");
    saisir(F()->VyxPanelNumeroNational, "0123456789B", true);
    EXPECT_EQ(Relire(eleves[0]).NumeroNational.Texte(), "0123456789B");
    // effacé : rangé, même si un autre élève n'en a pas non plus
    saisir(F()->VyxPanelNumeroNational, "", true);
    EXPECT_EQ(Relire(eleves[0]).NumeroNational.Texte(), "");
    EXPECT_EQ(Relire(eleves[2]).NumeroNational.Texte(), "");
}

// Sans le droit d'administrateur, ni l'identifiant ni le mot de passe, ni leurs légendes ; en mode
// enseignant, ni lieu de naissance ni nationalité, ni leurs légendes. La main sur la photo quand
// on peut en importer une. La qualité et le statut sont cachés à un enseignant.
TEST_F(FicheIdentite, LegendesSuiventLeursChamps) {
    auto legende = [&](QWidget* champ) -> QLabel* {
        for (const auto& [l, c] : F()->Legendes)
            if (c == champ) return l;
        return nullptr;
    };
    Choisir({eleves[0]});
    ASSERT_NE(legende(F()->VyxPanelIdentifiant), nullptr);
    EXPECT_TRUE(legende(F()->VyxPanelIdentifiant)->isVisible());
    EXPECT_TRUE(legende(F()->CBLieuNaissance)->isVisible());
    EXPECT_EQ(F()->ImagePhoto->cursor().shape(), Qt::PointingHandCursor);
    ASSERT_TRUE(connexion.Connecter(kSansPhotos));
    Choisir({eleves[0]});
    EXPECT_FALSE(F()->VyxPanelIdentifiant->isVisible());
    EXPECT_FALSE(legende(F()->VyxPanelIdentifiant)->isVisible());
    EXPECT_FALSE(legende(F()->VyxPanelMotDePasse)->isVisible());
    EXPECT_TRUE(legende(F()->CBLieuNaissance)->isVisible());
    EXPECT_NE(F()->ImagePhoto->cursor().shape(), Qt::PointingHandCursor);
    test::SauverImage(&fenetre, "fiche-eleve-sans-identifiant (sans droit des photos)");
    // le professeur par défaut : la fenêtre des professeurs ne nomme personne pour le choisir, il est
    // donc en dessous
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(1));
    Choisir({eleves[0]});
    EXPECT_FALSE(legende(F()->CBLieuNaissance)->isVisible());
    EXPECT_FALSE(legende(F()->CBNationalite)->isVisible());
    EXPECT_TRUE(legende(F()->VyxPanelNom)->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{F()->CBQualite, F()->LabelQualite, F()->BtnQualite, F()->CBStatutEleve,
                                                      F()->LabelStatutEleve, F()->BtnStatutEleve})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    VoirScolarite();
    test::SauverImage(&fenetre, "fiche-eleve-enseignant (professeur par defaut)");
    ASSERT_TRUE(connexion.Connecter(kSansPhotos));
    Choisir({eleves[0]});
    EXPECT_FALSE(F()->CBQualite->isHidden());
    EXPECT_FALSE(F()->LabelStatutEleve->isHidden());
}

// Trois élèves dont deux filles : ni l'un ni l'autre bouton ; Féminin les fait toutes filles.
TEST_F(FicheIdentite, SexeDePlusieursEleves) {
    StockageAllerAuRecord(UniteEleves().Table(), eleves[0]);
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Sexe, 1u));
    StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Sexe, 1u));
    Choisir({eleves[0], eleves[1], eleves[2]});
    EXPECT_FALSE(F()->RBFeminin->isChecked());
    EXPECT_FALSE(F()->RBMasculin->isChecked());
    QTest::mouseClick(F()->RBFeminin, Qt::LeftButton);
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).Sexe, 1);
    EXPECT_TRUE(F()->RBFeminin->isChecked());
}

// Le régime choisi au clavier donne à chacun ses repas les jours ouverts et montre la semaine ; un
// régime sans repas la cache. Un clic sur un soir que certains seulement prennent le retire à tous
// ce jour-là, chacun gardant son midi ; un repas que le régime n'offre pas ne se bascule pas.
TEST_F(FicheIdentite, RegimeEtRepasDeLaSemaine) {
    ParametresBase& parametres = ParametresBaseCourante();
    const auto ancienOuverts = parametres.JoursOuvres;
    parametres.JoursOuvres = {1, 1, 0, 1, 1, 0, 0}; // sans mercredi ni week-end
    auto regime = [](const char* l, uint8_t genre) {
        EXPECT_TRUE(CreerRegimeEleve(l, genre)) << l;
        return StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    };
    const uint32_t demi = regime("DEMI-PENSION", 1), externe = regime("SANS REPAS", 0);
    regime("TOUS REPAS", 3);
    Choisir({eleves[0], eleves[1], eleves[2]});
    QComboBox* cb = F()->CBQualite;
    auto choisirAuClavier = [&](QComboBox* c, const QString& texte) {
        const int i = c->findText(texte);
        ASSERT_GE(i, 0) << texte.toStdString();
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int k = 0; k < i; ++k) QTest::keyClick(c, Qt::Key_Down);
        QApplication::processEvents();
    };
    choisirAuClavier(cb, "DEMI-PENSION");
    for (uint32_t e : eleves) {
        EXPECT_EQ(Relire(e).AnneeCourante.Regime, demi);
        EXPECT_EQ(Relire(e).Repas[0], 1) << "Monday midday";
        EXPECT_EQ(Relire(e).Repas[2], 0) << "Wednesday is closed";
    }
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 3u);
    QTableWidget* g = F()->ListeRegimeHebdomadaire;
    EXPECT_TRUE(g->isVisible());
    ASSERT_EQ(g->rowCount(), 4) << "Monday, Tuesday, Thursday, Friday";
    EXPECT_EQ(g->item(0, 0)->text().toStdString(), "Lundi");
    EXPECT_EQ(g->item(2, 0)->text().toStdString(), "Jeudi");
    EXPECT_EQ(g->item(0, 1)->data(Qt::UserRole).toInt(), 2) << "all take Monday's midday meal";
    EXPECT_EQ(g->item(0, 2)->background().color(), QColor(0xE1, 0xE1, 0xE1)) << "no evening meal in the regime";
    const QRect soir = g->visualItemRect(g->item(0, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, soir.center());
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).Repas[0], 1) << "a meal the regime lacks is not toggled";

    choisirAuClavier(cb, "SANS REPAS");
    EXPECT_EQ(Relire(eleves[1]).AnneeCourante.Regime, externe);
    EXPECT_FALSE(F()->ListeRegimeHebdomadaire->isVisible()) << "a regime without meals hides the week";

    choisirAuClavier(cb, "TOUS REPAS");
    StockageAllerAuRecord(UniteEleves().Table(), eleves[1]);
    ASSERT_TRUE(ModifierRegimeQuotidienEleve(1, 0)); // lundi : le midi seulement
    Choisir({eleves[0], eleves[1], eleves[2]});
    g = F()->ListeRegimeHebdomadaire;
    ASSERT_EQ(g->item(0, 2)->data(Qt::UserRole).toInt(), 3) << "some take Monday's evening meal";
    EXPECT_EQ(g->item(1, 2)->data(Qt::UserRole).toInt(), 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 2)).center());
    for (uint32_t e : eleves) {
        EXPECT_EQ(Relire(e).Repas[0], 1) << "evening removed, midday kept";
        EXPECT_EQ(Relire(e).Repas[1], 3) << "other days untouched";
    }
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 3u) << "the toggle leaves the selection as it was";
    EXPECT_EQ(F()->ListeRegimeHebdomadaire->item(0, 2)->data(Qt::UserRole).toInt(), 1);
    VoirScolarite();
    test::SauverImage(&fenetre, "fiche-eleve-repas");
    parametres.JoursOuvres = ancienOuverts;
}

// Les classes, groupes et options de l'année ne se montrent que pour un seul élève ; l'option choisie
// dans la liste des matières est rangée à son rang. Les options de l'année précédente qui diffèrent
// entre élèves montrent "xxx" ; une option posée là l'est pour chacun.
TEST_F(FicheIdentite, ClassesEtOptions) {
    ASSERT_TRUE(CreerMatiere("ANGLAIS LV1", "AGL1", 0, 0, false));
    const uint32_t anglais = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("LATIN", "LATIN", 0, 0, false));
    const uint32_t latin = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("ESPAGNOL LV2", "ESP2", 0, 0, false));
    const uint32_t espagnol = StockageNumeroRecordCourant(UniteMatieres().Table());
    auto ancien = DialoguesEcrans.ChoisirMatiere;
    uint32_t propose = anglais;
    int ouvertures = 0;
    DialoguesEcrans.ChoisirMatiere = [&](QWidget*, uint32_t& m) {
        ++ouvertures;
        m = propose;
        return true;
    };
    Choisir({eleves[0]});
    QTableWidget* c = F()->ListeClasses;
    ASSERT_EQ(c->rowCount(), 1);
    EXPECT_EQ(c->item(0, 0)->text().toStdString(), "6A");
    const double p = PremiereDateAnneeRelations();
    EXPECT_EQ(c->item(0, 1)->text().toStdString(), p > 0 ? DateEnTexteCourt(p) : "");
    EXPECT_EQ(c->item(0, 2)->text().toStdString(), "") << "a class to the end of the year shows no exit";
    QTableWidget* o = F()->ListeOptions;
    ASSERT_EQ(o->rowCount(), 12);
    QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, o->visualItemRect(o->item(2, 2)).center());
    QTest::keyClick(o, Qt::Key_Return);
    EXPECT_EQ(ouvertures, 1);
    ASSERT_TRUE(RelationsMatiereEleveTrouver(3, anglais, eleves[0], 1)) << "current-year option at rank 3";
    EXPECT_EQ(F()->ListeOptions->item(2, 1)->text().toStdString(), "AGL1");
    EXPECT_EQ(F()->ListeOptions->item(2, 0)->text().toStdString(), TraduireCle("EcnAffInfosEleveIdentOption") + "3");
    VoirScolarite();
    test::SauverImage(&fenetre, "fiche-eleve-options");

    // deux élèves : ni classes, ni groupes, ni options de l'année ; l'année précédente en commun
    for (uint32_t e : {eleves[0], eleves[1]}) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        ASSERT_TRUE(CreerRelationMatiereEleve(anglais, e, 1, true, 0));
        ASSERT_TRUE(CreerRelationMatiereEleve(e == eleves[0] ? latin : espagnol, e, 2, true, 0));
    }
    Choisir({eleves[0], eleves[1]});
    EXPECT_EQ(F()->ListeClasses->rowCount(), 0);
    EXPECT_EQ(F()->ListeGroupes->rowCount(), 0);
    EXPECT_EQ(F()->ListeOptions->rowCount(), 0);
    QTableWidget* ap = F()->ListeOptionsAnneePrecedente;
    ASSERT_EQ(ap->rowCount(), 12);
    EXPECT_EQ(ap->item(0, 1)->text().toStdString(), "AGL1");
    EXPECT_EQ(ap->item(1, 1)->text().toStdString(), "xxx");
    EXPECT_EQ(ap->item(1, 2)->text().toStdString(), "xxx");
    F()->PageControlAnnees->setCurrentIndex(1);
    QApplication::processEvents();
    propose = latin;
    ap = F()->ListeOptionsAnneePrecedente;
    QTest::mouseClick(ap->viewport(), Qt::LeftButton, {}, ap->visualItemRect(ap->item(1, 2)).center());
    QTest::keyClick(ap, Qt::Key_Return);
    for (uint32_t e : {eleves[0], eleves[1]}) EXPECT_TRUE(RelationsMatiereEleveTrouver(2, latin, e, 0)) << e;
    EXPECT_EQ(F()->ListeOptionsAnneePrecedente->item(1, 1)->text().toStdString(), "LATIN");
    VoirScolarite();
    test::SauverImage(&fenetre, "fiche-eleve-annee-precedente");
    DialoguesEcrans.ChoisirMatiere = ancien;
}

// Les champs de référence partagés : classe de l'année précédente au clavier, statut par la liste de
// choix (abandonnée : rien), premier secours pour toute la sélection.
TEST_F(FicheIdentite, ReferencesDeLaScolarite) {
    ASSERT_TRUE(CreerClasse("5B"));
    const uint32_t cinqB = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEnumeration("BOURSIER", 3));
    const uint32_t boursier = StockageNumeroRecordCourant(UniteEnumerations().Table());
    Choisir({eleves[0], eleves[1]});
    F()->PageControlAnnees->setCurrentIndex(1);
    QComboBox* cl = F()->CBClasseAP;
    const int i = cl->findText("5B");
    ASSERT_GE(i, 0);
    EXPECT_EQ(cl->findText(""), -1) << "the default empty class is not offered";
    cl->setFocus();
    QTest::keyClick(cl, Qt::Key_Home);
    for (int k = 0; k < i; ++k) QTest::keyClick(cl, Qt::Key_Down);
    for (uint32_t e : {eleves[0], eleves[1]}) EXPECT_EQ(Relire(e).ClassePrecedente, cinqB);
    EXPECT_EQ(Relire(eleves[2]).ClassePrecedente, 0u);

    auto ancien = DialoguesPersonnes.Choisir;
    bool valider = false;
    DialoguesPersonnes.Choisir = [&](ListeChoix l) {
        EXPECT_EQ(l, ListeChoix::Statuts);
        StockageAllerAuRecord(UniteEnumerations().Table(), boursier);
        return valider;
    };
    Choisir({eleves[0], eleves[1]});
    QTest::mouseClick(F()->BtnStatutEleve, Qt::LeftButton);
    EXPECT_EQ(Relire(eleves[0]).Statut, 0u) << "a cancelled pick list sets nothing";
    valider = true;
    QTest::mouseClick(F()->BtnStatutEleve, Qt::LeftButton);
    for (uint32_t e : {eleves[0], eleves[1]}) EXPECT_EQ(Relire(e).Statut, boursier);
    EXPECT_EQ(F()->CBStatutEleve->currentText().toStdString(), "BOURSIER");
    DialoguesPersonnes.Choisir = ancien;

    Choisir({eleves[0], eleves[1]});
    F()->PageControlAnnees->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_TRUE(F()->CBTitulaireAFPS->isVisible());
    F()->CBTitulaireAFPS->setFocus();
    QTest::keyClick(F()->CBTitulaireAFPS, Qt::Key_Space);
    EXPECT_TRUE(F()->CBTitulaireAFPS->isChecked());
    for (uint32_t e : {eleves[0], eleves[1]}) EXPECT_EQ(Relire(e).Secourisme, 1) << e;
    EXPECT_EQ(Relire(eleves[2]).Secourisme, 0);
}

// La date de sortie saisie sur place : une première sortie suit dans la classe sans question ; une
// sortie changée la suit seulement si l'on répond oui ; effacée, l'élève revient dans sa classe
// jusqu'à la fin de l'année. Une sortie avant la dernière note devient la date de cette note.
TEST_F(FicheIdentite, DateDeSortie) {
    const double P = PremiereDateAnneeRelations();
    auto ancienneNote = NotesDonnees.DerniereNote;
    NotesDonnees.DerniereNote = [&](uint32_t e) { return e == eleves[1] ? P + 150 : 0.0; };
    double proposee = 0;
    int dates = 0;
    // le calendrier rend la date choisie, 0 pour « Aucune date » ; il s'ouvre à droite du champ
    ImpressionPersonnes.ChoisirDate = [&](const std::string& titre, int x, int y, double& date, double, double, int32_t mode) {
        ++dates;
        EXPECT_EQ(titre, TraduireCle("EcnClasseDateDeSortie"));
        EXPECT_EQ(mode, 0) << "with its no-date choice";
        const QPoint droite = F()->VyxPanelDateDeSortie->mapToGlobal(QPoint(F()->VyxPanelDateDeSortie->width(), 0));
        EXPECT_NEAR(x, droite.x(), 10);
        EXPECT_NEAR(y, droite.y(), 10);
        date = proposee;
        return true;
    };
    auto saisir = [&](double date) {
        proposee = date;
        messages.clear();
        QTest::mouseDClick(F()->VyxPanelDateDeSortie, Qt::LeftButton);
        QApplication::processEvents();
    };
    auto finClasse = [&](uint32_t e) { return LireDateFinClasseEleveEntreDates(e, P, P + 364); };
    ASSERT_EQ(finClasse(eleves[0]), P + 364);

    Choisir({eleves[0]});
    saisir(P + 100);
    EXPECT_EQ(dates, 1);
    EXPECT_TRUE(messages.empty()) << "a first exit date is carried over without a question";
    EXPECT_EQ(Relire(eleves[0]).DateSortie, P + 100);
    EXPECT_EQ(finClasse(eleves[0]), P + 100);
    EXPECT_EQ(F()->VyxPanelDateDeSortie->Caption(), DateEnTexteCourt(P + 100));
    EXPECT_TRUE(F()->PanelSortieEtablissement->isVisible());
    EXPECT_NE(F()->PanelSortieEtablissement->Caption().find(DateEnTexteCourt(P + 100)), std::string::npos);
    test::SauverImage(&fenetre, "fiche-eleve-sortie");

    reponses = {vcl::mrNo};
    saisir(P + 120);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInfosEleveIdentVoulezVousRepercuterLaDateDeSortieDeLEtablissementAuxGroupesEtClasse"));
    EXPECT_EQ(Relire(eleves[0]).DateSortie, P + 120);
    EXPECT_EQ(finClasse(eleves[0]), P + 100) << "answered no: the class keeps its end";

    reponses = {vcl::mrYes};
    saisir(0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], TraduireCle("EcnAffInfosEleveIdentVoulezVousReintegrezlEleveDansCesGroupesEtDansSaClasse"));
    EXPECT_EQ(Relire(eleves[0]).DateSortie, 0.0);
    EXPECT_EQ(finClasse(eleves[0]), P + 364) << "back in his class until the end of the year";
    EXPECT_FALSE(F()->PanelSortieEtablissement->isVisible());

    // plusieurs élèves : la date de chacun, jamais avant sa dernière note
    Choisir({eleves[1], eleves[2]});
    saisir(P + 100);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Relire(eleves[1]).DateSortie, P + 150);
    EXPECT_EQ(finClasse(eleves[1]), P + 150);
    EXPECT_EQ(Relire(eleves[2]).DateSortie, P + 100);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 2u);
    EXPECT_EQ(Relire(eleves[0]).DateSortie, 0.0) << "a pupil outside the selection is left alone";
    NotesDonnees.DerniereNote = ancienneNote;
}

// Le niveau B2i posé sur trois élèves dont deux l'avaient déjà : seul le troisième reste sélectionné ;
// le redoublement de plusieurs élèves qui diffèrent est grisé, un clic le pose sur tous.
TEST_F(FicheIdentite, ScolariteDePlusieursEleves) {
    for (uint32_t e : {eleves[0], eleves[1]}) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::TitulaireB2I, 3u));
    }
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::Redoublant, 1u));
    Choisir({eleves[0], eleves[1], eleves[2]});
    EXPECT_EQ(F()->CBB2I->currentIndex(), -1) << "the pupils differ";
    EXPECT_EQ(F()->CBEleveRedoublant->checkState(), Qt::PartiallyChecked);
    F()->CBB2I->setFocus();
    QTest::keyClick(F()->CBB2I, Qt::Key_End);
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).NiveauB2I, 3);
    EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{eleves[2]});
    EXPECT_EQ(F()->CBB2I->currentIndex(), 3);

    Choisir({eleves[0], eleves[1], eleves[2]});
    QTest::mouseClick(F()->CBEleveRedoublant, Qt::LeftButton);
    for (uint32_t e : eleves) EXPECT_EQ(Relire(e).AnneeCourante.Redoublant, 1) << e;
    EXPECT_EQ(F()->CBEleveRedoublant->checkState(), Qt::Checked);
    test::SauverImage(&fenetre, "fiche-eleve-scolarite");
}

// Les hauteurs des champs et des légendes suivent la place : 21 et 13 quand tout tient, un pixel de
// moins à la fois sinon, jamais sous 16 et 12 ; les champs prennent la hauteur choisie.
TEST_F(FicheIdentite, HauteursSelonLaPlace) {
    Choisir({eleves[0]});
    struct Cas {
        int hauteur, champ, legende;
    };
    for (const Cas& c : {Cas{520, 21, 13}, Cas{430, 20, 12}, Cas{300, 16, 12}}) {
        fenetre.resize(680, c.hauteur);
        F()->PanelInfosEleveIdent->SetBounds(0, 0, 680, c.hauteur); // l'hôte aligne la fiche sur lui
        QApplication::processEvents();
        F()->Disposer();
        EXPECT_EQ(F()->HauteurChamp, c.champ) << c.hauteur;
        EXPECT_EQ(F()->HauteurLibelle, c.legende) << c.hauteur;
        EXPECT_EQ(F()->VyxPanelNom->height(), c.champ);
        EXPECT_EQ(F()->VyxPanelDateDEntree->height(), c.champ);
    }
    test::SauverImage(&fenetre, "fiche-eleve-serree");
}

// Le lieu de naissance par sa liste de choix pour chaque élève sélectionné ; la nationalité par le
// choix d'un pays ; le pays de l'adresse pour le seul élève.
TEST_F(FicheIdentite, BoutonsDesListesDeChoix) {
    ASSERT_TRUE(CreerLieu(0, 0, "ANNECY"));
    const uint32_t annecy = StockageNumeroRecordCourant(UniteLieux().Table());
    auto ancien = DialoguesPersonnes.Choisir;
    DialoguesPersonnes.Choisir = [&](ListeChoix l) {
        EXPECT_EQ(l, ListeChoix::Lieux);
        return StockageAllerAuRecord(UniteLieux().Table(), annecy);
    };
    Choisir({eleves[0], eleves[2]});
    EXPECT_FALSE(F()->BtnNationalite1->isEnabled()) << "the address country is one pupil's";
    QTest::mouseClick(F()->BtnLieuNaissance, Qt::LeftButton);
    EXPECT_EQ(Relire(eleves[0]).LieuNaissance, annecy);
    EXPECT_EQ(Relire(eleves[2]).LieuNaissance, annecy);
    EXPECT_EQ(Relire(eleves[1]).LieuNaissance, 0u);
    EXPECT_EQ(F()->CBLieuNaissance->currentText().toStdString(), "ANNECY");
    DialoguesPersonnes.Choisir = ancien;
}

// L'import d'une photo : JPEG, BMP ; une extension inconnue ne range rien ; rangée pour le premier
// élève sélectionné même si le curseur des élèves est ailleurs.
TEST_F(FicheIdentite, ImportDePhoto) {
    QTemporaryDir dossier;
    auto ecrire = [&](const char* nom, const QByteArray& octets) {
        QFile f(dossier.path() + "/" + nom);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return (dossier.path() + "/" + nom).toStdString();
    };
    QByteArray bmp;
    {
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        QImageWriter(&b, "bmp").write(QImage(40, 50, QImage::Format_RGB888));
    }
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImageWriter(&b, "png").write(QImage(40, 50, QImage::Format_RGB888));
    }
    const std::string png1 = ecrire("photo.png", png), bmp1 = ecrire("photo.bmp", bmp), jpg1 = ecrire("photo.jpg", JpegIdentite(120, 150));
    const std::string faux = ecrire("faux.jpg", png);
    Choisir({eleves[1]});
    StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
    std::string choisi;
    F()->ChoisirFichierPhoto = [&] { return choisi; };
    for (const std::string& f : {png1, faux}) {
        choisi = f;
        QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
        EXPECT_TRUE(EleveSansPhoto(eleves[1])) << f;
    }
    choisi = bmp1;
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    EXPECT_FALSE(EleveSansPhoto(eleves[1]));
    EXPECT_TRUE(EleveSansPhoto(eleves[2])) << "stored for the selected pupil, not the table's current one";
    choisi = jpg1;
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    EXPECT_EQ(PhotoEleveChargerJPEG(eleves[1]).size(), QSize(120, 150));
    EXPECT_TRUE(F()->PhotoAffichee);
    EXPECT_TRUE(F()->ButtonSelectionPhoto->isVisible());
    test::SauverImage(&fenetre, "fiche-eleve-photo");
    {
        // la photo dessinée, en dégradé, et non une case unie ou la légende d'une case vide
        const QImage vue = F()->ImagePhoto->grab().toImage();
        QSet<QRgb> couleurs;
        for (int y = vue.height() / 4; y < vue.height() * 3 / 4; y += 2)
            for (int x = vue.width() / 4; x < vue.width() * 3 / 4; x += 2) couleurs.insert(vue.pixel(x, y));
        EXPECT_GT(couleurs.size(), 20);
    }
    // une photo abîmée sur le disque : "(Vide)", aucune exception
    std::string chemin;
    CheminPhotoEleve(eleves[1], chemin);
    QFile abime(QString::fromStdString(chemin + ".jpg"));
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly | QIODevice::Truncate));
    abime.write(JpegIdentite(120, 150).left(300));
    abime.close();
    Choisir({eleves[1]});
    EXPECT_EQ(F()->ImagePhoto->text().toStdString(), "(Vide)");
    EXPECT_FALSE(F()->PhotoAffichee);

    // un GIF d'un point, converti ; une photo de plus de 2 Mo rangée en 300000 octets au plus
    const unsigned char g[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF,
                               0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C,
                               0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    choisi = ecrire("point.gif", QByteArray(reinterpret_cast<const char*>(g), sizeof g));
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    EXPECT_EQ(PhotoEleveChargerJPEG(eleves[1]).size(), QSize(1, 1));
    QImage bruit(1600, 1600, QImage::Format_RGB888);
    uint32_t graine = 7;
    for (int y = 0; y < bruit.height(); ++y)
        for (int x = 0; x < 3 * bruit.width(); ++x) bruit.scanLine(y)[x] = uint8_t((graine = graine * 1103515245u + 12345u) >> 16);
    const QByteArray lourd = EncoderJPEG(bruit);
    ASSERT_GT(lourd.size(), 2000000);
    choisi = ecrire("lourde.jpg", lourd);
    QTest::mouseDClick(F()->ImagePhoto, Qt::LeftButton);
    TFluxMemoire rangee;
    LirePhotoEleve(eleves[1], rangee);
    EXPECT_GT(rangee.Taille(), 0u);
    EXPECT_LE(rangee.Taille(), 300000u);
    EXPECT_TRUE(F()->PhotoAffichee);
}

// Les commandes du menu : l'import range la photo du premier élève sélectionné ; la retouche n'est
// active que pendant que la fiche montre une photo, et seulement avec le droit de changer les photos.
TEST_F(FicheIdentite, CommandesDuMenuPourLaPhoto) {
    const TCommandeCoquille* importer = RegistreCoquille().Commande("CmdAttribuerPhotoEleve");
    const TCommandeCoquille* retoucher = RegistreCoquille().Commande("CmdModifierPhotoEleve");
    ASSERT_NE(importer, nullptr);
    ASSERT_NE(retoucher, nullptr);
    EXPECT_EQ(win::ToQString(TraduireCle(importer->Libelle)), QString::fromUtf8("Attribuer une photo à l'élève sélectionné"));
    Choisir({});
    EXPECT_FALSE(importer->Active());
    Choisir({eleves[2], eleves[0]});
    EXPECT_TRUE(importer->Active());
    EXPECT_FALSE(retoucher->Active()) << "no photo shown";
    QTemporaryDir dossier;
    QFile f(dossier.path() + "/photo.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(JpegIdentite(70, 90));
    f.close();
    F()->ChoisirFichierPhoto = [&] { return f.fileName().toStdString(); };
    importer->Executer(0);
    EXPECT_EQ(PhotoEleveChargerJPEG(eleves[2]).size(), QSize(70, 90)) << "the first selected pupil";
    EXPECT_TRUE(EleveSansPhoto(eleves[0]));
    Choisir({eleves[2]});
    EXPECT_TRUE(retoucher->Active());
    bool vu = false;
    test::Repondeur<TFicheSelectionPhoto> script([&](TFicheSelectionPhoto* d) {
        vu = true;
        QTest::mouseClick(d->Frame->ButtonAnnuler, Qt::LeftButton);
    });
    retoucher->Executer(0);
    EXPECT_TRUE(vu);
    ASSERT_TRUE(connexion.Connecter(kSansPhotos));
    EXPECT_FALSE(retoucher->Active());
    EXPECT_FALSE(importer->Active());
}

// La retouche : une photo de 640 × 480 affichée en 457 × 343 avec son cadre de 263 × 338 ; le coin
// bas-droit tiré garde le 7 × 9 ; un quart de tour ; Valider range le recadrage après Oui.
TEST_F(FicheIdentite, RetoucheDeLaPhoto) {
    TFluxMemoire f;
    const QByteArray jpeg = JpegIdentite(640, 480);
    f.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    ASSERT_TRUE(EcrirePhotoEleve(eleves[0], f));
    Choisir({eleves[0]});
    ASSERT_TRUE(F()->ButtonSelectionPhoto->isVisible());
    EXPECT_LT(F()->ImagePhoto->pixmap().height(), F()->ImagePhoto->pixmap().width()) << "the landscape photo shown";
    bool vu = false;
    test::Repondeur<TFicheSelectionPhoto> script([&](TFicheSelectionPhoto* d) {
        vu = true;
        TFrameSelectionPhoto* fr = d->Frame;
        ASSERT_NE(fr, nullptr);
        EXPECT_EQ(fr->ImagePhoto->size(), QSize(457, 343));
        EXPECT_EQ(fr->Cadre(), QRect(95, 0, 263, 338));
        EXPECT_FALSE(fr->ButtonAssocierIndividu->isEnabled()) << "off until the frame is released";
        test::SauverImage(d, "retouche-photo");
        // tirer le coin bas-droit de 40 points vers la gauche
        const QPoint coin = fr->Cadre().bottomRight() - QPoint(3, 3) - fr->Cadre().topLeft();
        QTest::mousePress(fr->ShapeCadrePhoto, Qt::LeftButton, {}, coin);
        QMouseEvent mv(QEvent::MouseMove, QPointF(coin - QPoint(40, 0)), fr->ShapeCadrePhoto->mapToGlobal(coin - QPoint(40, 0)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(fr->ShapeCadrePhoto, &mv);
        QTest::mouseRelease(fr->ShapeCadrePhoto, Qt::LeftButton, {}, coin - QPoint(40, 0));
        EXPECT_EQ(fr->Cadre().width(), 223);
        EXPECT_EQ(fr->Cadre().height(), 287) << "round(223 × 9 / 7)";
        EXPECT_TRUE(fr->ButtonAssocierIndividu->isEnabled());
        QTest::mouseClick(fr->SpeedButtonRotPlus90, Qt::LeftButton);
        EXPECT_EQ(fr->Photo.size(), QSize(480, 640));
        fr->TrackBarLuminosite->setValue(150);
        QTest::mouseClick(fr->ButtonAssocierIndividu, Qt::LeftButton);
    });
    QTest::mouseClick(F()->ButtonSelectionPhoto, Qt::LeftButton);
    EXPECT_TRUE(vu);
    ASSERT_FALSE(messages.empty()) << "the confirmation was asked";
    const QImage rangee = PhotoEleveChargerJPEG(eleves[0]);
    EXPECT_FALSE(rangee.isNull());
    EXPECT_NE(rangee.size(), QSize(640, 480)) << "the crop replaced the photo";
    EXPECT_EQ(double(rangee.width()) / rangee.height() < 1.0, true) << "portrait";
    EXPECT_GT(F()->ImagePhoto->pixmap().height(), F()->ImagePhoto->pixmap().width()) << "the sheet shows the stored crop";
}

// Non à la confirmation : la fenêtre se ferme, la photo rangée reste la même. Le curseur du cadre
// est en biais près de ses coins.
TEST_F(FicheIdentite, RetoucheAbandonneeParNon) {
    TFluxMemoire f;
    const QByteArray jpeg = JpegIdentite(640, 480);
    f.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    ASSERT_TRUE(EcrirePhotoEleve(eleves[0], f));
    Choisir({eleves[0]});
    bool vu = false;
    test::Repondeur<TFicheSelectionPhoto> script([&](TFicheSelectionPhoto* d) {
        vu = true;
        TFrameSelectionPhoto* fr = d->Frame;
        ASSERT_NE(fr, nullptr);
        QWidget* cadre = fr->ShapeCadrePhoto;
        const int w = cadre->width(), h = cadre->height();
        const struct {
            QPoint p;
            Qt::CursorShape curseur;
        } cas[] = {{{3, 3}, Qt::SizeFDiagCursor},      {{w - 3, h - 3}, Qt::SizeFDiagCursor}, {{w - 3, 3}, Qt::SizeBDiagCursor},
                   {{3, h - 3}, Qt::SizeBDiagCursor}, {{w / 2, h / 2}, Qt::SizeAllCursor}};
        for (const auto& c : cas) {
            QMouseEvent mv(QEvent::MouseMove, QPointF(c.p), cadre->mapToGlobal(QPointF(c.p)), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
            QApplication::sendEvent(cadre, &mv);
            EXPECT_EQ(cadre->cursor().shape(), c.curseur) << c.p.x() << "," << c.p.y();
        }
        QTest::mouseClick(fr->SpeedButtonRotPlus90, Qt::LeftButton);
        reponses.push_back(vcl::mrNo);
        QTest::mouseClick(fr->ButtonAssocierIndividu, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible()) << "closed all the same";
    });
    messages.clear();
    QTest::mouseClick(F()->ButtonSelectionPhoto, Qt::LeftButton);
    EXPECT_TRUE(vu);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnSelectionPhotoConfirmationModif")});
    TFluxMemoire lu;
    LirePhotoEleve(eleves[0], lu);
    EXPECT_EQ(lu.EnOctets(), jpeg) << "No leaves the stored photo as it was";
}

// Sans photo, la fenêtre ne montre rien et Valider reste éteint ; trop grande, la rotation est refusée.
TEST_F(FicheIdentite, RetoucheSansPhotoEtPhotoTropGrande) {
    StockageAllerAuRecord(UniteEleves().Table(), eleves[1]);
    TFrameSelectionPhotoEleve vide;
    EXPECT_TRUE(vide.Photo.isNull());
    EXPECT_FALSE(vide.ButtonAssocierIndividu->isEnabled());
    QTest::mouseClick(vide.SpeedButtonRotPlus90, Qt::LeftButton);
    vide.TrackBarLuminosite->setValue(150);
    EXPECT_FALSE(vide.ButtonAssocierIndividu->isEnabled());
    EXPECT_EQ(vide.PanelApercu->text().toStdString(), "(Vide)");
    EXPECT_FALSE(vide.LabelContraste->isEnabled());
    EXPECT_FALSE(vide.LabelLuminosite->isEnabled());

    // le professeur courant : sa photo, à lui
    ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), 1));
    TFluxMemoire f;
    const QByteArray jpeg = JpegIdentite(300, 600);
    f.Ecrire(jpeg.constData(), size_t(jpeg.size()));
    ASSERT_TRUE(EcrirePhotoProfesseur(1, f));
    TFrameSelectionPhotoProfesseur prof;
    EXPECT_EQ(prof.ImagePhoto->size(), QSize(172, 343));
    EXPECT_EQ(prof.Cadre(), QRect(0, 62, 167, 215)) << "a photo taller than 7:9";
    EXPECT_TRUE(prof.LabelContraste->isEnabled());
    EXPECT_TRUE(prof.TrackBarLuminosite->isEnabled());

    // plus petite que la zone : montrée à sa taille, recadrée à pleine résolution
    {
        TFluxMemoire p;
        const QByteArray petite = JpegIdentite(200, 150);
        p.Ecrire(petite.constData(), size_t(petite.size()));
        ASSERT_TRUE(EcrirePhotoEleve(eleves[2], p));
        StockageAllerAuRecord(UniteEleves().Table(), eleves[2]);
        TFrameSelectionPhotoEleve cadre;
        EXPECT_EQ(cadre.ImagePhoto->size(), QSize(200, 150));
        EXPECT_EQ(cadre.Cadre(), QRect(41, 0, 113, 145));
        EXPECT_EQ(cadre.Recadrage.size(), QSize(113, 145));
        EXPECT_EQ(cadre.Recadrage.pixelColor(0, 0), cadre.Photo.pixelColor(41, 0));
    }

    vide.Photo = QImage(4000, 2001, QImage::Format_RGB888);
    messages.clear();
    QTest::mouseClick(vide.SpeedButtonRotPlus90, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(vide.Photo.size(), QSize(4000, 2001)) << "8,004,000 pixels: not turned";
}

} // namespace
} // namespace tvl
