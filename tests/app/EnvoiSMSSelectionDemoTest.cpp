// "Envoyer des SMS" on the resource lists, in the real program on the demonstration base, for an
// office user logged in through the real login with the SMS rights to families and teachers, the
// SMS service set up (its settings pointing at a local HTTPS listener) and on in the base. On the
// pupils list two pupils clicked: the dialog counts one reachable and one whose guardian accepts SMS
// on a wrong number; the extraction button leaves that guardian alone in the guardians' extraction
// and shows the guardians list. Then the template taken, its text changed at the keyboard, the
// sending confirmed: one request to the listener, one sent SMS for the reachable family, kept once
// the base is saved and opened again. On the teachers list a teacher clicked gets his SMS the same
// way. Without the SMS service the button answers nothing on these lists.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "FenetreDemoEssai.h"
#include "admin/parameters/Parametres.h"
#include "app/FicheMenus.h"
#include "communication/EcouteurSMS.h"
#include "communication/mail/ClientSmtp.h"
#include "communication/sms/BoutonSMSRessources.h"
#include "communication/sms/EditionEnvoiSMS.h"
#include "communication/sms/FicheSMSType.h"
#include "communication/sms/ParametresSms.h"
#include "controls/Ecran.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/ListeProfesseurs.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "platform/windows/SettingsStore.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {
namespace {

class EnvoiSMSSelectionDemo : public essai_demo::FenetreSurDemo {
public:
    const std::vector<uint32_t> selectionEleves_ = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    const std::vector<uint32_t> selectionProfesseurs_ = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection();
    essai::OublierReglagesSMS oublier_;

    void TearDown() override {
        essai_demo::FenetreSurDemo::TearDown();
        SelectionRessources[kVueRessourceEleves].Definir(selectionEleves_);
        SelectionRessources[kVueRessourceProfesseurs].Definir(selectionProfesseurs_);
    }
    // The row clicked in the list (Ctrl held to add it to the selection).
    static void Cliquer(TVyxSortedStringList* liste, int rang, Qt::KeyboardModifiers touches = {}) {
        vcl::TRect r;
        liste->Liste->RectangleCellule(0, liste->Liste->FixedRows() + rang, r);
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, touches, QPoint(r.Left + 4, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The tool bar's SMS button clicked, as the user does.
    static void CliquerBoutonSMS() {
        QWidget* bouton = FicheMenus()->BarreOutils->widgetForAction(FicheMenus()->Action("BtnSMS"));
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(bouton->isVisible());
        ASSERT_TRUE(bouton->isEnabled());
        QTest::mouseClick(bouton, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
    }
    // Guardian 1 of the pupil's family accepts SMS on that number; guardian 2 refuses them.
    static void SMSFamille(uint32_t eleve, const char* numero) {
        const auto e = LireEnregistrement<Eleve>(eleve);
        ASSERT_TRUE(e && e->Responsables);
        ASSERT_TRUE(SurEnregistrement(UniteResponsables(), e->Responsables, [&] {
            Responsables r = *LireEnregistrement<Responsables>(e->Responsables);
            r.R[0].AutorisationSMS = 1;
            r.R[0].TelPortable.Affecter(numero);
            r.R[1].AutorisationSMS = 0;
            return ModifierResponsables(r);
        }));
    }
    // The sent SMS records to that number.
    static std::vector<SMSEnvoye> EnvoyesA(const std::string& numero) {
        struct Recherche {
            std::string Numero;
            std::vector<SMSEnvoye> Trouves;
        } c{numero, {}};
        SMSEnvoyesParcourir(
            [](void* p) {
                auto& c = *static_cast<Recherche*>(p);
                if (SMSEnvoyeCourant().Telephone.Texte() == c.Numero) c.Trouves.push_back(SMSEnvoyeCourant());
                return 0;
            },
            &c);
        return c.Trouves;
    }
};

TEST_F(EnvoiSMSSelectionDemo, ElevesPuisProfesseurParLeBureau) {
    essai::EcouteurSMS ecouteur({QJsonObject{{"code", 0}}});
    ASSERT_GT(ecouteur.port, 0) << ecouteur.Erreurs().toStdString();
    ASSERT_TRUE(EcrireParametresSms(ecouteur.Parametres()));
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(
        {Droit::SBAccesFicheEleve, Droit::SBAutoriserSMS, Droit::SBEnvoiSMSEleveDivers, Droit::SBEnvoiSMSProfesseurDivers}, 1400, 860));
    if (NumeroEtablissement().empty()) {
        ASSERT_TRUE(parametres::ModifierNumeroEtablissement("0750000A"));
    }
    ASSERT_TRUE(CreerSMSType("Sortie", 1, 0, std::string("Sortie a 15h pour ") + "\xAB" + kChampsSMSType[SmsEleve] + "\xBB"));
    ASSERT_TRUE(CreerSMSType("Conseil", 2, 1, "Conseil de classe a 17h"));

    // the service off: the lists do not answer the button
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    EXPECT_FALSE(BoutonSMSRessourcesConcerne());
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(BoutonSMSRessourcesConcerne());

    TVyxSortedStringList* eleves = FicheListeEleves()->ListeEleves;
    Cliquer(eleves, 0);
    Cliquer(eleves, 1, Qt::ControlModifier);
    const std::vector<uint32_t> choisis = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    ASSERT_EQ(choisis.size(), 2u);
    const uint32_t joignable = choisis[0], mauvais = choisis[1];
    ASSERT_NO_FATAL_FAILURE(SMSFamille(joignable, "0611223344"));
    ASSERT_NO_FATAL_FAILURE(SMSFamille(mauvais, "0611"));
    const uint32_t familleMauvaise = LireEnregistrement<Eleve>(mauvais)->Responsables;
    ASSERT_NE(familleMauvaise, LireEnregistrement<Eleve>(joignable)->Responsables);

    // the extraction of the wrong number: the guardians list holds that guardian alone
    int dialogues = 0;
    std::string comptes;
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* d) {
            ++dialogues;
            comptes = d->PanelElevesSelectionnes->text().toStdString();
            test::SauverImage(d, "envoi-sms-eleves-choisis-utilisateur-bureau-sms");
            QTest::mouseClick(d->BtnExtaireResp, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerBoutonSMS());
    }
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(comptes, win::ToQString("2 " + TraduireCle("EcnEditionEtEnvoiSMSElevesSelectionnes") + " - 1 " +
                                      TraduireCle("EcnEditionEtEnvoiSMSSMSSeraEnvoye"))
                           .toStdString());
    EXPECT_EQ(OngletCourant, kOngletDonnees);
    EXPECT_EQ(PageDonneesCourante(), kPageResponsables);
    EXPECT_EQ(ResponsablesCompterExtraits(), 1u);
    EXPECT_TRUE(LireEnregistrement<Responsables>(familleMauvaise)->R[0].Extrait);
    EXPECT_EQ(ecouteur.Journal().size(), 0) << "nothing posted";
    test::SauverImage(f, "envoi-sms-responsables-au-mauvais-numero-utilisateur-bureau-sms");

    // back on the pupils: the template taken, its text changed, confirmed and sent
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    eleves = FicheListeEleves()->ListeEleves;
    SelectionRessources[kVueRessourceEleves].Vider();
    Cliquer(eleves, 0);
    Cliquer(eleves, 1, Qt::ControlModifier);
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), choisis);
    ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        messages.push_back(texte);
        if (boutons & mbOui) return int(vcl::mrYes);
        return int((boutons & mbOK) ? vcl::mrOk : vcl::mrNo);
    };
    messages.clear();
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* d) {
            ++dialogues;
            TVyxSortedStringList* modeles = d->FicheSMSType->ListeSMSType;
            ASSERT_EQ(d->FicheSMSType->Lignes.size(), 1u + 2u) << "the templates to the families: the base's two and ours";
            // our template clicked in the list
            int rang = -1;
            for (size_t i = 0; i < d->FicheSMSType->Lignes.size(); ++i)
                if (LireEnregistrement<SMSType>(d->FicheSMSType->Lignes[i].Numero)->Libelle.Texte() == "Sortie") rang = int(i);
            ASSERT_GE(rang, 0);
            Cliquer(modeles, rang);
            QTextEdit* memo = d->FicheSMSType->MemoTexte;
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(memo, " demain");
            test::SauverImage(d, "envoi-sms-eleves-texte-modifie-utilisateur-bureau-sms");
            QTest::mouseClick(d->BtnEnvoyerSMS, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerBoutonSMS());
    }
    EXPECT_EQ(dialogues, 2);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0], TexteCle("EcnAffCourrierEleveConfirmerEnvoi", {"1"}));
    EXPECT_EQ(messages.back(), "1 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoye"));
    ASSERT_EQ(ecouteur.Journal().size(), 1) << ecouteur.Erreurs().toStdString();
    const QByteArray requete = ecouteur.Requete(0);
    EXPECT_TRUE(requete.contains("0611223344")) << requete.toStdString();
    EXPECT_FALSE(requete.contains(">0611<")) << "the wrong number is not sent to";
    const std::string prenom = LireEnregistrement<Eleve>(joignable)->Prenom.Texte();
    const std::string attendu = "Sortie a 15h pour " + prenom + " demain";
    EXPECT_TRUE(requete.contains(QByteArray::fromStdString(attendu))) << requete.toStdString();
    EXPECT_TRUE(EnvoyesA("0611").empty());

    // the base saved with File > Save and opened again: the SMS sent is there
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_NO_FATAL_FAILURE(OuvrirDeNouveau(0, ""));
    const std::vector<SMSEnvoye> famille = EnvoyesA("0611223344");
    ASSERT_EQ(famille.size(), 1u);
    EXPECT_EQ(famille[0].Texte.Texte(), attendu);
    EXPECT_EQ(famille[0].GenreDestinataire, kSMSEleve);
    EXPECT_EQ(famille[0].Destinataire, joignable);
    EXPECT_EQ(famille[0].Statut, kStatutSMSEnvoye);

    // a teacher clicked on the teachers list
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_NE(FicheListeProfesseurs(), nullptr);
    SelectionRessources[kVueRessourceProfesseurs].Vider();
    Cliquer(FicheListeProfesseurs()->ListeProfesseurs, 0);
    ASSERT_EQ(SelectionRessources[kVueRessourceProfesseurs].Nombre(), 1u);
    const uint32_t professeur = SelectionRessources[kVueRessourceProfesseurs].Premier();
    ASSERT_TRUE(SurEnregistrement(UniteProfesseurs(), professeur,
                                  [] { return ModifierTelPortableProfesseur("0699887766") && ModifierAccepteSMSProfesseur(true); }));
    messages.clear();
    std::string choix;
    std::vector<std::string> modelesProfesseurs;
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* d) {
            ++dialogues;
            choix = d->RdBtnSelection->text().toStdString();
            for (const LigneListeSMSType& l : d->FicheSMSType->Lignes)
                modelesProfesseurs.push_back(LireEnregistrement<SMSType>(l.Numero)->Libelle.Texte());
            test::SauverImage(d, "envoi-sms-professeur-choisi-utilisateur-bureau-sms");
            QTest::mouseClick(d->BtnEnvoyerSMS, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerBoutonSMS());
    }
    EXPECT_EQ(dialogues, 3);
    EXPECT_EQ(choix, win::ToQString(TraduireCle("EcnEditionEtEnvoiSMSSelectionne") + "(1)").toStdString());
    EXPECT_EQ(modelesProfesseurs, std::vector<std::string>{"Conseil"}) << "only the templates to teachers";
    ASSERT_EQ(ecouteur.Journal().size(), 2) << ecouteur.Erreurs().toStdString();
    EXPECT_TRUE(ecouteur.Requete(1).contains("0699887766")) << ecouteur.Requete(1).toStdString();
    const std::vector<SMSEnvoye> prof = EnvoyesA("0699887766");
    ASSERT_EQ(prof.size(), 1u);
    EXPECT_EQ(prof[0].GenreDestinataire, kSMSProfesseur);
    EXPECT_EQ(prof[0].Texte.Texte(), "Conseil de classe a 17h");
    EXPECT_EQ(messages.back(), "1 " + TraduireCle("EcnEditionEtEnvoiSMSCorrectementEnvoye"));
}

// The button answers on the resource lists alone: the school-life tab (home of the mail-merge
// screen) and the punishments tab have their own SMS. On the guardians list, a guardian 2 clicked is
// the only recipient, his guardian 1 staying out although he accepts SMS too.
TEST_F(EnvoiSMSSelectionDemo, ListesDeRessourcesSeulesEtResponsable2) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesFicheEleve, Droit::SBAutoriserSMS, Droit::SBEnvoiSMSEleveDivers,
                                              Droit::SBAccesAbsences, Droit::SBAutoriserAccesPunition},
                                             1400, 860));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    ASSERT_NO_FATAL_FAILURE(Page(kPageEleves));
    EXPECT_TRUE(BoutonSMSRessourcesConcerne());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    EXPECT_FALSE(BoutonSMSRessourcesConcerne());
    ASSERT_TRUE(CliquerOnglet(kOngletSanctions));
    EXPECT_FALSE(BoutonSMSRessourcesConcerne());

    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    ASSERT_NO_FATAL_FAILURE(Page(kPageResponsables));
    EXPECT_TRUE(BoutonSMSRessourcesConcerne());
    // a guardian 2 among the first rows whose guardian 1 is listed too; both accept SMS
    const std::vector<LigneTriResponsable>& lignes = LignesTriResponsables();
    int rang2 = -1;
    for (size_t i = 0; i < lignes.size() && i < 20 && rang2 < 0; ++i)
        if (lignes[i].Rang == 2)
            for (const LigneTriResponsable& l : lignes)
                if (l.Responsables == lignes[i].Responsables && l.Rang == 1) rang2 = int(i);
    ASSERT_GE(rang2, 0);
    const uint32_t fiche = lignes[size_t(rang2)].Responsables;
    ASSERT_TRUE(SurEnregistrement(UniteResponsables(), fiche, [&] {
        Responsables r = *LireEnregistrement<Responsables>(fiche);
        r.R[0].AutorisationSMS = r.R[1].AutorisationSMS = 1;
        r.R[0].TelPortable.Affecter("0611000001");
        r.R[1].TelPortable.Affecter("0611000002");
        return ModifierResponsables(r);
    }));
    SelectionRessources[kVueRessourceResponsables].Vider();
    Cliquer(FicheListeResponsables()->ListeResponsables, rang2);
    ASSERT_EQ(SelectionRessources[kVueRessourceResponsables].Nombre(), 1u);
    EXPECT_EQ(SelectionRessources[kVueRessourceResponsables].Premier(), CoderReferenceResponsable(fiche, 2));
    std::vector<uint32_t> destinataires;
    std::string comptes;
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* d) {
            for (uint32_t i = 1; i <= DestinatairesSMS.Nombre; ++i) destinataires.push_back(DestinatairesSMS[i]);
            comptes = d->PanelElevesSelectionnes->text().toStdString();
            test::SauverImage(d, "envoi-sms-responsable-2-choisi-utilisateur-bureau-sms");
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerBoutonSMS());
    }
    EXPECT_EQ(destinataires, std::vector<uint32_t>{uint32_t(rang2 + 1)}) << "the row of guardian 2 alone";
    EXPECT_EQ(comptes, win::ToQString("1 " + TraduireCle("EcnEditionEtEnvoiSMSResponsableSelectionne") + " - 1 " +
                                      TraduireCle("EcnEditionEtEnvoiSMSSMSSeraEnvoye"))
                           .toStdString());
    EXPECT_EQ(SMSEnvoyesNombre(), 0u) << "cancelled: nothing recorded";
}

// On the classes list, two classes clicked and no pupil: the dialog offers the pupils of the classes
// chosen, the pupils chosen greyed; its recipients are the current pupils of those two classes.
// "Tous les élèves" clicked: every current pupil.
TEST_F(EnvoiSMSSelectionDemo, ElevesDesClassesChoisiesPuisTous) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesFicheEleve, Droit::SBAutoriserSMS, Droit::SBEnvoiSMSEleveDivers}, 1400, 860));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    ASSERT_NO_FATAL_FAILURE(Page(kPageClasses));
    SelectionRessources[kVueRessourceEleves].Vider();
    QListWidget* liste = FicheListeClasses()->Liste;
    ASSERT_GE(liste->count(), 2);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, liste->visualItemRect(liste->item(1)).center());
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    ASSERT_EQ(classes.size(), 2u);
    ASSERT_EQ(SelectionRessources[kVueRessourceEleves].Nombre(), 0u);
    // the current pupils whose class over the display period is one of the two
    const SelectionPeriode& periode = AffichagePeriodes.Selection;
    uint32_t attendus = 0, premier = 0;
    UniteEleves().Parcourir(1, [&] {
        const uint32_t c = LireClasseEleveEntreDates(NumeroCourant(UniteEleves()), periode.DateDebut, periode.DateFin);
        const bool dedans = !EleveEstHistorique() && (c == classes[0] || c == classes[1]);
        attendus += dedans;
        if (dedans && !premier && EleveCourant().Responsables) premier = NumeroCourant(UniteEleves());
        return false;
    });
    ASSERT_GT(attendus, 0u);
    // somebody to reach among them, or the dialog does not open
    ASSERT_NE(premier, 0u);
    ASSERT_NO_FATAL_FAILURE(SMSFamille(premier, "0611223344"));
    uint8_t genreClasses = 99, genreTous = 99;
    uint32_t nombreClasses = 0, nombreTous = 0;
    std::string libelle;
    bool elevesGrises = false;
    std::vector<uint32_t> horsClasses;
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* d) {
            genreClasses = GenreSelectionSMS;
            nombreClasses = DestinatairesSMS.Nombre;
            for (uint32_t i = 1; i <= DestinatairesSMS.Nombre; ++i) {
                const uint32_t c = LireClasseEleveEntreDates(DestinatairesSMS[i], periode.DateDebut, periode.DateFin);
                if (c != classes[0] && c != classes[1]) horsClasses.push_back(DestinatairesSMS[i]);
            }
            libelle = d->RdBtnSelection->text().toStdString();
            elevesGrises = d->RdBtnSelection->isChecked() && !d->RdnBtnElevesSelectionnes->isEnabled() && !d->RdBtnExtrait->isVisible();
            test::SauverImage(d, "envoi-sms-classes-choisies-utilisateur-bureau-sms");
            QTest::mouseClick(d->RdBtnTousLesEleves, Qt::LeftButton, {}, QPoint(6, d->RdBtnTousLesEleves->height() / 2));
            genreTous = GenreSelectionSMS;
            nombreTous = DestinatairesSMS.Nombre;
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerBoutonSMS());
    }
    EXPECT_EQ(genreClasses, 3);
    EXPECT_EQ(nombreClasses, attendus);
    EXPECT_TRUE(horsClasses.empty());
    EXPECT_EQ(libelle, win::ToQString(TraduireCle("EcnEditionEtEnvoiSMSClassesSelectionnees") + "(2)").toStdString());
    EXPECT_TRUE(elevesGrises);
    EXPECT_EQ(genreTous, 2);
    EXPECT_EQ(nombreTous, uint32_t(ElevesCompterNonHistoriques()));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
}

// On the groups list, two groups clicked that share a pupil: that pupil's family is one recipient,
// texted once and counted once.
TEST_F(EnvoiSMSSelectionDemo, UnEleveDeDeuxGroupesChoisisUneSeuleFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits({Droit::SBAccesFicheEleve, Droit::SBAutoriserSMS, Droit::SBEnvoiSMSEleveDivers}, 1400, 860));
    ASSERT_TRUE(parametres::ModifierActiviteSMS(true));
    ASSERT_NO_FATAL_FAILURE(Page(kPageGroupes));
    SelectionRessources[kVueRessourceEleves].Vider();
    QListWidget* liste = FicheListeGroupes()->Liste;
    ASSERT_GE(liste->count(), 2);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, liste->visualItemRect(liste->item(1)).center());
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> groupes = SelectionRessources[kVueRessourceGroupes].OrdreSelection();
    ASSERT_EQ(groupes.size(), 2u);
    // a pupil with a family put in both groups over the display period
    const SelectionPeriode& periode = AffichagePeriodes.Selection;
    uint32_t commun = 0;
    UniteEleves().Parcourir(1, [&] {
        if (!EleveEstHistorique() && EleveCourant().Responsables) commun = NumeroCourant(UniteEleves());
        return commun != 0;
    });
    ASSERT_NE(commun, 0u);
    for (const uint32_t g : groupes) {
        if (!RelationGroupeEleveTrouverDansPeriode(commun, g, periode.DateDebut, periode.DateFin)) {
            ASSERT_TRUE(GroupeAjouterEleve(commun, g, periode.DateDebut, periode.DateFin));
        }
    }
    ASSERT_NO_FATAL_FAILURE(SMSFamille(commun, "0611223344"));
    uint32_t fois = 0, nombre = 0;
    std::vector<uint32_t> vus;
    {
        test::Repondeur<TFicheEditionEtEnvoiSMS> r([&](TFicheEditionEtEnvoiSMS* d) {
            for (uint32_t i = 1; i <= DestinatairesSMS.Nombre; ++i) {
                fois += DestinatairesSMS[i] == commun;
                vus.push_back(DestinatairesSMS[i]);
            }
            nombre = DestinatairesSMS.Nombre;
            QTest::mouseClick(d->BtnAnnuler, Qt::LeftButton);
        });
        ASSERT_NO_FATAL_FAILURE(CliquerBoutonSMS());
    }
    EXPECT_EQ(fois, 1u);
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(std::adjacent_find(vus.begin(), vus.end()), vus.end()) << "no pupil twice";
    EXPECT_EQ(nombre, uint32_t(vus.size()));
    EXPECT_EQ(SMSEnvoyesNombre(), 0u);
}

} // namespace
} // namespace tvl
