// The sanctions tab of the settings dialog, reached from the Paramètres menu and driven with the
// mouse and the keys: behaviour reasons created, renamed, refused when taken, kept when in use,
// their automatic files switched on; punishment and sanction natures created with their kind, the
// built-in ones kept; the base saved and reopened; the same tab read-only in consultation; the
// tabs kept while a pupil-file dialog runs; and the reasons dialog with its four category lists.
#include "Artefacts.h"
#include "ParametresFenetreEssai.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "admin/settings/ParametresGeneraux.h"
#include "controls/Ecran.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "controls/VclPanel.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/MotifsDossier.h"
#include "schoollife/discipline/ParametresDossiers.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

uint32_t MotifNommeEssaiDossiers(const std::string& libelle) {
    for (uint32_t n = 1; n <= ObjetsDossierCompter(0); ++n) {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        if (ObjetsDossierAllerAuNieme(n, 0) && ObjetDossierCourant().Libelle.Texte() == libelle)
            return StockageNumeroRecordCourant(UniteObjetsDossier().Table());
    }
    return 0;
}
uint32_t NaturePunitionNommeeEssaiDossiers(const std::string& nom) {
    TPositionSauvee garde(UniteNaturesPunition().Table());
    return NaturesPunitionTrouverParNom(nom) ? StockageNumeroRecordCourant(UniteNaturesPunition().Table()) : 0;
}
uint32_t NatureSanctionNommeeEssaiDossiers(const std::string& libelle) {
    TPositionSauvee garde(UniteNaturesSanction().Table());
    return NaturesSanctionTrouverParLibelle(libelle) ? StockageNumeroRecordCourant(UniteNaturesSanction().Table()) : 0;
}
uint32_t FichiersDeEssaiDossiers(uint32_t punition) { return ElementsDossierCompterDe(kElementPunition, punition); }

class ParametresDossiersFenetre : public essai_coquille::ParametresFenetreEssai {
public:
    QTemporaryDir dossier;
    std::string Chemin() const { return dossier.filePath("Dossiers.TVL").toStdString(); }

    // Settings > Sanctions from the menu, then the tab of that page index clicked.
    void OuvrirOnglet(int index, const std::function<void(TFicheParametreDossier&)>& pendant) {
        ChoisirDansLeMenu("CmdParametresSanctions", [&](TFicheParamGeneraux*) {
            ASSERT_NE(FicheParametreDossier, nullptr);
            QTabBar* barre = FicheParametreDossier->PageDossier->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(index).center());
            TournerJusquAOisivete();
            ASSERT_EQ(FicheParametreDossier->PageDossier->currentIndex(), index);
            pendant(*FicheParametreDossier);
        });
    }
    static TVyxSortedStringList* Liste(TFicheParametreDossier& f) {
        return f.PageDossier->currentIndex() == 0 ? f.ListeComportement : f.ListeCommune;
    }
    // The centre of the cell of the column of that name on data row `ligne` (0: the creation row).
    static QPoint Cellule(TFicheParametreDossier& f, const std::string& colonne, int ligne) {
        TVyxSortedStringList* l = Liste(f);
        int col = -1;
        for (int i = 0; i < l->LireNombreColonnes(); ++i)
            if (l->LireNomColonneAffichee(i + 1) == colonne) col = i;
        EXPECT_GE(col, 0) << colonne;
        vcl::TRect r;
        l->RectangleCellule(col, l->Liste->FixedRows() + ligne - 1, r);
        EXPECT_FALSE(r.Empty());
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void Cliquer(TFicheParametreDossier& f, const std::string& colonne, int ligne) {
        QTest::mouseClick(Liste(f)->Liste->Client(), Qt::LeftButton, {}, Cellule(f, colonne, ligne));
        TournerJusquAOisivete();
    }
    static void DoubleCliquer(TFicheParametreDossier& f, const std::string& colonne, int ligne) {
        QTest::mouseDClick(Liste(f)->Liste->Client(), Qt::LeftButton, {}, Cellule(f, colonne, ligne));
        TournerJusquAOisivete();
    }
    // Each in-place field that opens during the gesture gets the next text and Enter; then Escape.
    // Answers how many fields opened.
    static int Repondre(std::deque<std::string> textes, const std::function<void()>& geste) {
        int ouverts = 0;
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("essaiRepondu").toBool()) return;
            champ->setProperty("essaiRepondu", true);
            ++ouverts;
            if (textes.empty()) return QTest::keyClick(champ, Qt::Key_Escape);
            champ->selectAll();
            QTest::keyClicks(champ, QString::fromUtf8(textes.front().c_str()));
            textes.pop_front();
            QTest::keyClick(champ, Qt::Key_Return);
        });
        minuteur.start(5);
        geste();
        EXPECT_TRUE(textes.empty());
        return ouverts;
    }
    // The row selected with a click, then the Delete key.
    static void Supprimer(TFicheParametreDossier& f, int ligne) {
        Cliquer(f, "0", ligne);
        QTest::keyClick(Liste(f)->Liste, Qt::Key_Delete);
        TournerJusquAOisivete();
    }
    void Photo(const char* nom) {
        QTest::qWait(20);
        FicheParamGeneraux->grab().save(::essai::DossierArtefacts() + "/" + nom, "PNG");
    }
    // A pupil of a new class with a punishment given for that reason; its record number.
    static uint32_t PunitionPour(uint32_t motif, double jour) {
        static int rang = 0;
        const std::string classe = "6" + std::string(1, char('A' + rang++));
        EXPECT_TRUE(CreerClasse(classe));
        EXPECT_TRUE(CreerEleve("MARTIN", classe, StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
        Punition p;
        PunitionVider(p);
        p.Eleve = StockageNumeroRecordCourant(UniteEleves().Table());
        p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        p.ObjetDossier = motif;
        p.DateDemande = jour;
        EXPECT_TRUE(PunitionCreer(p, false));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    }
};

// A reason created on the creation row; a label another reason has (in other letter case) refused
// with the beep's message, on creation and on renaming; a reason a punishment has kept on Delete
// with its message; a free one deleted after a Yes. The base saved and reopened agrees.
TEST_F(ParametresDossiersFenetre, LesMotifsCreesRenommesEtGardes) {
    const uint32_t nombre = ObjetsDossierCompter(0);
    ASSERT_GE(nombre, 2u);
    std::string premier, second;
    {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        ASSERT_TRUE(ObjetsDossierAllerAuNieme(1, 0));
        premier = ObjetDossierCourant().Libelle.Texte();
        ASSERT_TRUE(ObjetsDossierAllerAuNieme(2, 0));
        second = ObjetDossierCourant().Libelle.Texte();
    }
    const uint32_t utilise = MotifNommeEssaiDossiers(premier);
    PunitionPour(utilise, PremiereDate() + 10);
    OuvrirOnglet(0, [&](TFicheParametreDossier& f) {
        ASSERT_EQ(f.ListeComportement->Liste->FixedRows(), 2);
        EXPECT_EQ(f.LabelMotifs->text().toStdString(),
                  TraduireCle("EcnParametreDossierListeDesMotifs") + " : " + std::to_string(nombre) + " / " + std::to_string(nombre));
        // refused: the same label in lower case, on the creation row and on another reason's row
        for (const auto& [ligne, texte] : std::vector<std::pair<int, std::string>>{{0, QString::fromStdString(second).toLower().toStdString()},
                                                                                   {1, second}}) {
            SCOPED_TRACE(ligne);
            messages.clear();
            Repondre({texte}, [&] { ligne == 0 ? Cliquer(f, "0", 0) : DoubleCliquer(f, "0", ligne); });
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
            EXPECT_EQ(ObjetsDossierCompter(0), nombre);
            EXPECT_NE(MotifNommeEssaiDossiers(premier), 0u);
        }
        messages.clear();
        Repondre({"BAVARDAGES"}, [&] { Cliquer(f, "0", 0); });
        EXPECT_TRUE(messages.empty());
        const uint32_t cree = MotifNommeEssaiDossiers("BAVARDAGES");
        ASSERT_NE(cree, 0u);
        EXPECT_EQ(LireEnregistrement<ObjetDossier>(cree)->OuvreDossier, 0);
        EXPECT_EQ(f.MotifDeLigne(f.LigneDuMotif(cree)), cree);

        // in use: the message, and nothing asked
        Supprimer(f, f.LigneDuMotif(utilise));
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreDossierObjetDossierUtilise")});
        EXPECT_EQ(MotifNommeEssaiDossiers(premier), utilise);
        // free: No keeps it, Yes deletes it
        for (int reponse : {int(vcl::mrNo), int(vcl::mrYes)}) {
            messages.clear();
            reponses = {reponse};
            Supprimer(f, f.LigneDuMotif(cree));
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreDossierConfirmationSuppression")});
        }
        EXPECT_EQ(MotifNommeEssaiDossiers("BAVARDAGES"), 0u);
        Repondre({"INSOLENCE"}, [&] { Cliquer(f, "0", 0); });
        Photo("parametres-dossiers-motifs-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(ObjetsDossierCompter(0), nombre + 1);
    EXPECT_NE(MotifNommeEssaiDossiers("INSOLENCE"), 0u);
    EXPECT_EQ(MotifNommeEssaiDossiers("BAVARDAGES"), 0u);
    EXPECT_NE(MotifNommeEssaiDossiers(premier), 0u);
}

// The automatic-file switch, double-clicked on a reason's "dossier" cell: without punishments it
// asks nothing; with them a No leaves the flag off and files nothing; a Yes files once each
// punishment not yet in a file; switching off asks nothing and leaves the files. Reopened after.
TEST_F(ParametresDossiersFenetre, LesDossiersAutomatiquesDUnMotif) {
    std::string libelles[2];
    {
        TPositionSauvee garde(UniteObjetsDossier().Table());
        for (uint32_t n = 1, i = 0; n <= ObjetsDossierCompter(0) && i < 2; ++n)
            if (ObjetsDossierAllerAuNieme(n, 0) && !ObjetDossierCourant().OuvreDossier) libelles[i++] = ObjetDossierCourant().Libelle.Texte();
    }
    ASSERT_FALSE(libelles[1].empty());
    const uint32_t sans = MotifNommeEssaiDossiers(libelles[0]), avec = MotifNommeEssaiDossiers(libelles[1]);
    const uint32_t classee = PunitionPour(avec, PremiereDate() + 10), libre = PunitionPour(avec, PremiereDate() + 12);
    {
        TPositionSauvee garde(UnitePunitions().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), classee));
        ASSERT_TRUE(DossierCreerPourPunition());
    }
    const uint32_t dossiers = DossiersNombre();
    ASSERT_EQ(FichiersDeEssaiDossiers(classee), 1u);
    ASSERT_EQ(FichiersDeEssaiDossiers(libre), 0u);
    const std::string question = TraduireCle("EcnParametreDossierConfirmationDossiersAutomatiques");
    const struct {
        const char* cas;
        uint32_t motif;
        std::deque<int> reponses;
        std::vector<std::string> messages;
        uint8_t drapeau;
        uint32_t dossiersCrees;
    } cas[] = {
        {"without punishments", sans, {}, {}, 1, 0},
        {"declined", avec, {vcl::mrNo}, {question}, 0, 0},
        {"accepted", avec, {vcl::mrYes}, {question}, 1, 1},
        {"switched off", avec, {}, {}, 0, 1},
    };
    OuvrirOnglet(0, [&](TFicheParametreDossier& f) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.cas);
            messages.clear();
            reponses = c.reponses;
            DoubleCliquer(f, "1", f.LigneDuMotif(c.motif));
            EXPECT_EQ(messages, c.messages);
            EXPECT_EQ(LireEnregistrement<ObjetDossier>(c.motif)->OuvreDossier, c.drapeau);
            EXPECT_EQ(DossiersNombre(), dossiers + c.dossiersCrees);
            EXPECT_EQ(FichiersDeEssaiDossiers(classee), 1u);
            EXPECT_EQ(FichiersDeEssaiDossiers(libre), c.dossiersCrees);
        }
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(LireEnregistrement<ObjetDossier>(MotifNommeEssaiDossiers(libelles[0]))->OuvreDossier, 1);
    EXPECT_EQ(LireEnregistrement<ObjetDossier>(MotifNommeEssaiDossiers(libelles[1]))->OuvreDossier, 0);
    EXPECT_EQ(DossiersNombre(), dossiers + 1);
}

// Punishment natures: the built-in ones keep their label (no entry opens), their kind (no dialog)
// and their existence (Delete does nothing); a new one is typed on the creation row, its kind then
// chosen in the kind dialog and an SMS template in the template dialog; a taken name is refused; a new unused one deleted. Sanction natures: a
// fixed-kind one unused stays on Delete; a new one is of the school's own kind and can go.
TEST_F(ParametresDossiersFenetre, LesNaturesIntegreesGardees) {
    const uint32_t punitions = NaturesPunitionNombre(), sanctions = NaturesSanctionNombre();
    const uint32_t retenue = NaturePunitionDeGenre(kGenrePunitionRetenue);
    const std::string nomRetenue = LireEnregistrement<NaturePunition>(retenue)->Nom.Texte();
    ASSERT_TRUE(NaturePunitionEstParDefaut(*LireEnregistrement<NaturePunition>(retenue)));
    int kinds = 0;
    // the selection dialog's row clicked (0 the first): the third kind, community work, or the
    // first SMS template under "none"
    int rangee = 2;
    test::Repondeur<TFicheSelection> genre{[&](TFicheSelection* d) {
        ++kinds;
        TVyxStringList* sl = d->ListeSelection->Liste;
        vcl::TRect r;
        sl->RectangleCellule(0, sl->FixedRows() + rangee, r);
        QTest::mouseClick(sl->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QTest::mouseClick(d->BoutonValider, Qt::LeftButton);
    }};
    OuvrirOnglet(1, [&](TFicheParametreDossier& f) {
        ASSERT_TRUE(f.ListePunitions());
        ASSERT_EQ(f.ListeCommune->Liste->FixedRows(), 2);
        const int ligne = f.LigneDeLaNature(retenue);
        ASSERT_GT(ligne, 0);
        EXPECT_EQ(Repondre({}, [&] { DoubleCliquer(f, "0", ligne); }), 0);
        DoubleCliquer(f, "1", ligne);
        EXPECT_EQ(kinds, 0);
        messages.clear();
        Supprimer(f, ligne);
        EXPECT_EQ(NaturePunitionDeGenre(kGenrePunitionRetenue), retenue);

        // a taken name on the creation row: refused before the kind is asked
        Repondre({nomRetenue}, [&] { Cliquer(f, "0", 0); });
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
        EXPECT_EQ(kinds, 0);
        messages.clear();
        Repondre({"Ramassage de papiers"}, [&] { Cliquer(f, "0", 0); });
        EXPECT_EQ(kinds, 1);
        const uint32_t creee = NaturePunitionNommeeEssaiDossiers("Ramassage de papiers");
        ASSERT_NE(creee, 0u);
        EXPECT_EQ(NaturePunitionGenreDe(creee), kGenrePunitionTIG);
        EXPECT_TRUE(f.NatureEnCreation.empty());
        // an SMS template for it, through the SMS template dialog
        ASSERT_GT(UniteSMSTypes().Compter(), 0u);
        rangee = 1;
        DoubleCliquer(f, "3", f.LigneDeLaNature(creee));
        rangee = 2;
        EXPECT_EQ(kinds, 2);
        EXPECT_NE(LireEnregistrement<NaturePunition>(creee)->SMSType, 0u);
        Repondre({"Lignes"}, [&] { Cliquer(f, "0", 0); });
        ASSERT_NE(NaturePunitionNommeeEssaiDossiers("Lignes"), 0u);
        reponses = {vcl::mrYes};
        Supprimer(f, f.LigneDeLaNature(NaturePunitionNommeeEssaiDossiers("Lignes")));
        EXPECT_EQ(NaturePunitionNommeeEssaiDossiers("Lignes"), 0u);
        Photo("parametres-dossiers-punitions-administrateur.png");
    });
    OuvrirOnglet(2, [&](TFicheParametreDossier& f) {
        ASSERT_FALSE(f.ListePunitions());
        uint32_t fixe = 0;
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionDonnerGenre(n) == kSanctionBlame) fixe = n;
        ASSERT_NE(fixe, 0u);
        // a built-in one keeps its label: no entry opens
        uint32_t avertissement = 0;
        for (uint32_t n : NaturesSanctionNumeros())
            if (NatureSanctionEstParDefaut(*LireEnregistrement<NatureSanction>(n))) avertissement = n;
        ASSERT_NE(avertissement, 0u);
        EXPECT_EQ(Repondre({}, [&] { DoubleCliquer(f, "0", f.LigneDeLaNature(avertissement)); }), 0);
        messages.clear();
        Supprimer(f, f.LigneDeLaNature(fixe));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(NatureSanctionDonnerGenre(fixe), kSanctionBlame);
        EXPECT_EQ(NaturesSanctionNombre(), sanctions);
        Repondre({"Mesure de responsabilisation"}, [&] { Cliquer(f, "0", 0); });
        const uint32_t propre = NatureSanctionNommeeEssaiDossiers("Mesure de responsabilisation");
        ASSERT_NE(propre, 0u);
        EXPECT_EQ(NatureSanctionDonnerGenre(propre), kSanctionPropre);
        Repondre({"Travail personnel"}, [&] { Cliquer(f, "0", 0); });
        reponses = {vcl::mrYes};
        Supprimer(f, f.LigneDeLaNature(NatureSanctionNommeeEssaiDossiers("Travail personnel")));
        EXPECT_EQ(NatureSanctionNommeeEssaiDossiers("Travail personnel"), 0u);
        Photo("parametres-sanctions-administrateur.png");
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(NaturesPunitionNombre(), punitions + 1);
    EXPECT_EQ(NaturePunitionGenreDe(NaturePunitionNommeeEssaiDossiers("Ramassage de papiers")), kGenrePunitionTIG);
    EXPECT_NE(LireEnregistrement<NaturePunition>(NaturePunitionNommeeEssaiDossiers("Ramassage de papiers"))->SMSType, 0u);
    EXPECT_NE(NaturePunitionNommeeEssaiDossiers(nomRetenue), 0u);
    EXPECT_EQ(NaturesSanctionNombre(), sanctions + 1);
    EXPECT_EQ(NatureSanctionDonnerGenre(NatureSanctionNommeeEssaiDossiers("Mesure de responsabilisation")), kSanctionPropre);
}

// A nature label already taken, in the same or another letter case, is refused with the beep's
// message on both nature lists, on the creation row as on a renamed row, and nothing changes (no
// kind asked for a punishment); a declined deletion keeps the nature; a free label renames one. The
// base saved and reopened.
TEST_F(ParametresDossiersFenetre, LesLibellesPrisRefusesDansLesNatures) {
    int kinds = 0;
    test::Repondeur<TFicheSelection> genre{[&](TFicheSelection* d) {
        ++kinds;
        QTest::mouseClick(d->BoutonAnnuler, Qt::LeftButton);
    }};
    ASSERT_TRUE(NaturePunitionCreer("Lignes", kGenrePunitionAutre));
    ASSERT_TRUE(NaturePunitionCreer("Copie", kGenrePunitionDevoir));
    ASSERT_TRUE(NatureSanctionCreer("Mesure de responsabilisation", kSanctionPropre));
    ASSERT_TRUE(NatureSanctionCreer("Travail personnel", kSanctionPropre));
    const uint32_t punitions = NaturesPunitionNombre(), sanctions = NaturesSanctionNombre();
    const uint32_t lignes = NaturePunitionNommeeEssaiDossiers("Lignes"), copie = NaturePunitionNommeeEssaiDossiers("Copie");
    const uint32_t mesure = NatureSanctionNommeeEssaiDossiers("Mesure de responsabilisation");
    const uint32_t travail = NatureSanctionNommeeEssaiDossiers("Travail personnel");
    const std::string retenue = LireEnregistrement<NaturePunition>(NaturePunitionDeGenre(kGenrePunitionRetenue))->Nom.Texte();
    const struct {
        const char* cas;
        int index;
        uint32_t renommee; // 0: the creation row
        std::string texte;
    } cas[] = {
        {"new punishment, built-in label", 1, 0, retenue},
        {"new punishment, other case", 1, 0, "LIGNES"},
        {"punishment renamed", 1, copie, "Lignes"},
        {"punishment renamed, other case", 1, copie, "lignes"},
        {"new sanction", 2, 0, "Travail personnel"},
        {"new sanction, other case", 2, 0, "travail PERSONNEL"},
        {"sanction renamed", 2, mesure, "Travail personnel"},
    };
    for (int index : {1, 2})
        OuvrirOnglet(index, [&](TFicheParametreDossier& f) {
            for (const auto& c : cas) {
                if (c.index != index) continue;
                SCOPED_TRACE(c.cas);
                messages.clear();
                Repondre({c.texte}, [&] {
                    if (c.renommee) DoubleCliquer(f, "0", f.LigneDeLaNature(c.renommee));
                    else Cliquer(f, "0", 0);
                });
                EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
                EXPECT_EQ(kinds, 0);
                EXPECT_TRUE(f.NatureEnCreation.empty());
                EXPECT_EQ(index == 1 ? NaturesPunitionNombre() : NaturesSanctionNombre(), index == 1 ? punitions : sanctions);
            }
            messages.clear();
            reponses = {vcl::mrNo};
            Supprimer(f, f.LigneDeLaNature(index == 1 ? lignes : travail));
            EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreDossierConfirmationSuppression")});
            // a free label renames the nature in place, its kind kept
            messages.clear();
            const uint32_t renommee = index == 1 ? copie : mesure;
            Repondre({index == 1 ? "Copie double" : "Mesure disciplinaire"}, [&] { DoubleCliquer(f, "0", f.LigneDeLaNature(renommee)); });
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(kinds, 0);
        });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(NaturesPunitionNombre(), punitions);
    EXPECT_EQ(NaturesSanctionNombre(), sanctions);
    EXPECT_EQ(NaturePunitionNommeeEssaiDossiers("Copie"), 0u);
    EXPECT_EQ(NaturePunitionGenreDe(NaturePunitionNommeeEssaiDossiers("Copie double")), kGenrePunitionDevoir);
    EXPECT_NE(NaturePunitionNommeeEssaiDossiers("Lignes"), 0u);
    EXPECT_EQ(NatureSanctionNommeeEssaiDossiers("Mesure de responsabilisation"), 0u);
    EXPECT_EQ(NatureSanctionDonnerGenre(NatureSanctionNommeeEssaiDossiers("Mesure disciplinaire")), kSanctionPropre);
    EXPECT_NE(NatureSanctionNommeeEssaiDossiers("Travail personnel"), 0u);
}

// In consultation the three tabs show every reason and nature with no creation row; a double
// click opens no entry and Delete removes nothing.
TEST_F(ParametresDossiersFenetre, LectureSeuleEnConsultation) {
    EnregistrerFermerRouvrir(Chemin());
    ASSERT_TRUE(connexion_.Connecter(::essai::kConsultation));
    const uint32_t motifs = ObjetsDossierCompter(0), punitions = NaturesPunitionNombre(), sanctions = NaturesSanctionNombre();
    DansLaFenetre([] { OuvrirParametresGeneraux(opSanctions, opdMotifs); }, [&](TFicheParamGeneraux* d) {
        ASSERT_NE(FicheParametreDossier, nullptr);
        TFicheParametreDossier& f = *FicheParametreDossier;
        for (int index : {0, 1, 2}) {
            SCOPED_TRACE(index);
            if (!f.PageDossier->isTabVisible(index)) continue;
            QTabBar* barre = f.PageDossier->tabBar();
            QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(index).center());
            TournerJusquAOisivete();
            ASSERT_EQ(f.PageDossier->currentIndex(), index);
            TVyxSortedStringList* l = Liste(f);
            EXPECT_EQ(l->Liste->FixedRows(), 1);
            const size_t lignes = index == 0 ? motifs : index == 1 ? punitions : sanctions;
            EXPECT_EQ(index == 0 ? f.MotifDeLigne(int(lignes)) != 0 : f.NatureDeLigne(int(lignes)) != 0, true);
            EXPECT_EQ(index == 0 ? f.MotifDeLigne(int(lignes) + 1) : f.NatureDeLigne(int(lignes) + 1), 0u);
            EXPECT_EQ(Repondre({}, [&] { DoubleCliquer(f, "0", 1); }), 0);
            Supprimer(f, 1);
            if (index != 1) {
                QTest::qWait(20);
                d->grab().save(::essai::DossierArtefacts() + (index == 0 ? "/parametres-dossiers-motifs-consultation.png"
                                                                         : "/parametres-sanctions-consultation.png"),
                               "PNG");
            }
        }
    });
    EXPECT_EQ(ObjetsDossierCompter(0), motifs);
    EXPECT_EQ(NaturesPunitionNombre(), punitions);
    EXPECT_EQ(NaturesSanctionNombre(), sanctions);
    EXPECT_FALSE(BaseModifiee());
}

// While a pupil-file dialog runs, a click on another tab of the settings dialog or of the sanctions
// tab leaves the page as it is; once it is over, the same clicks change the page.
TEST_F(ParametresDossiersFenetre, LesOngletsRestentPendantUnDossierEnCreation) {
    ChoisirDansLeMenu("CmdParametresSanctions", [&](TFicheParamGeneraux* d) {
        ASSERT_NE(FicheParametreDossier, nullptr);
        QTabBar* dossiers = FicheParametreDossier->PageDossier->tabBar();
        const int place = TFicheParamGeneraux::PlaceDeLOnglet(opPreferences);
        const auto cliquer = [&] {
            QTest::mouseClick(dossiers, Qt::LeftButton, {}, dossiers->tabRect(2).center());
            TournerJusquAOisivete();
            QTest::mouseClick(d->Onglets, Qt::LeftButton, {}, d->Onglets->tabRect(place).center());
            TournerJusquAOisivete();
        };
        {
            TDossierEnCreation enCours;
            cliquer();
            EXPECT_EQ(FicheParametreDossier->PageDossier->currentIndex(), 0);
            EXPECT_EQ(OngletParametresCourant, int(opSanctions));
        }
        cliquer();
        EXPECT_EQ(OngletParametresCourant, int(opPreferences));
    });
}

// The reasons dialog, one list per category: a health reason created on its list's creation row, the
// same label refused in that list but taken in another category's; a behaviour reason that a
// punishment has stays on Delete with its message, a free one goes at once without a question. The
// base saved and reopened agrees; in consultation the lists have no creation row and Delete does
// nothing.
TEST_F(ParametresDossiersFenetre, LeDialogueDesMotifsParCategorie) {
    const uint32_t utilise = TFicheMotifDossier::MotifDeLigne(0, 1);
    ASSERT_NE(utilise, 0u);
    PunitionPour(utilise, PremiereDate() + 10);
    const uint32_t sante = ObjetsDossierCompter(1), divers = ObjetsDossierCompter(3), comportement = ObjetsDossierCompter(0);
    const auto dans = [](const std::function<void(TFicheMotifDossier&)>& pendant) {
        bool vu = false, ferme = false;
        QTimer attente;
        QObject::connect(&attente, &QTimer::timeout, [&] {
            if (vu || !FicheMotifDossier || !FicheMotifDossier->isVisible()) return;
            vu = true;
            attente.stop();
            pendant(*FicheMotifDossier);
            QTest::mouseClick(FicheMotifDossier->BtnFermer, Qt::LeftButton);
        });
        attente.start(5);
        ferme = OuvrirMotifsDossier();
        TournerJusquAOisivete();
        EXPECT_TRUE(vu);
        EXPECT_TRUE(ferme);
    };
    const auto point = [](TFicheMotifDossier& f, int categorie, int rangee) {
        TVyxStringList* l = f.Listes[size_t(categorie)]->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, rangee, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    dans([&](TFicheMotifDossier& f) {
        for (TVyxSortedStringList* l : f.Listes) EXPECT_EQ(l->Liste->FixedRows(), 1);
        // each header's small panel in its category's colour, all four different
        for (uint8_t k = 0; k < 4; ++k) {
            EXPECT_EQ(f.Panels1[k]->Color(), vcl::TColor(CouleurCategorieDossier(k))) << int(k);
            if (k) {
                EXPECT_NE(f.Panels1[k]->Color(), f.Panels1[k - 1]->Color()) << int(k);
            }
        }
        TVyxStringList* l = f.Listes[1]->Liste;
        Repondre({"Asthme"}, [&] {
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, point(f, 1, 0));
            TournerJusquAOisivete();
        });
        EXPECT_EQ(ObjetsDossierCompter(1), sante + 1);
        messages.clear();
        Repondre({"ASTHME"}, [&] {
            QTest::mouseClick(l->Client(), Qt::LeftButton, {}, point(f, 1, 0));
            TournerJusquAOisivete();
        });
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlConstNomDejaDansListe")});
        EXPECT_EQ(ObjetsDossierCompter(1), sante + 1);
        Repondre({"Asthme"}, [&] {
            QTest::mouseClick(f.Listes[3]->Liste->Client(), Qt::LeftButton, {}, point(f, 3, 0));
            TournerJusquAOisivete();
        });
        EXPECT_EQ(ObjetsDossierCompter(3), divers + 1);

        messages.clear();
        TVyxStringList* c = f.Listes[0]->Liste;
        QTest::mouseClick(c->Client(), Qt::LeftButton, {}, point(f, 0, TFicheMotifDossier::LigneDuMotif(0, utilise)));
        QTest::keyClick(c, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnParametreDossierObjetDossierUtilise")});
        EXPECT_EQ(ObjetsDossierCompter(0), comportement);
        messages.clear();
        const int libre = TFicheMotifDossier::LigneDuMotif(0, utilise) == 1 ? 2 : 1;
        QTest::mouseClick(c->Client(), Qt::LeftButton, {}, point(f, 0, libre));
        QTest::keyClick(c, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(ObjetsDossierCompter(0), comportement - 1);
        QTest::qWait(20);
        f.grab().save(::essai::DossierArtefacts() + "/motifs-dossier-administrateur.png", "PNG");
    });
    EnregistrerFermerRouvrir(Chemin());
    EXPECT_EQ(ObjetsDossierCompter(1), sante + 1);
    EXPECT_EQ(ObjetsDossierCompter(3), divers + 1);
    EXPECT_EQ(ObjetsDossierCompter(0), comportement - 1);
    ASSERT_TRUE(connexion_.Connecter(::essai::kConsultation));
    dans([&](TFicheMotifDossier& f) {
        for (TVyxSortedStringList* l : f.Listes) EXPECT_EQ(l->Liste->FixedRows(), 0);
        TVyxStringList* c = f.Listes[0]->Liste;
        QTest::mouseClick(c->Client(), Qt::LeftButton, {}, point(f, 0, 0));
        QTest::keyClick(c, Qt::Key_Delete);
        TournerJusquAOisivete();
        EXPECT_EQ(Repondre({}, [&] {
                      QTest::mouseDClick(c->Client(), Qt::LeftButton, {}, point(f, 0, 0));
                      TournerJusquAOisivete();
                  }),
                  0);
    });
    EXPECT_EQ(ObjetsDossierCompter(0), comportement - 1);
    EXPECT_FALSE(BaseModifiee());
}

// The sub-page a caller gives picks the tab by its own numbering (1 the sanctions, 2 the
// punishments); any other number shows the first tab.
TEST_F(ParametresDossiersFenetre, LaSousPageDonneeChoisitLOnglet) {
    const struct {
        int32_t sousPage;
        int index;
        bool punitions;
    } cas[] = {{opdMotifs, 0, false}, {opdSanctions, 2, false}, {opdPunitions, 1, true}, {7, 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sousPage);
        DansLaFenetre([&] { OuvrirParametresGeneraux(opSanctions, c.sousPage); }, [&](TFicheParamGeneraux*) {
            ASSERT_NE(FicheParametreDossier, nullptr);
            EXPECT_EQ(FicheParametreDossier->PageDossier->currentIndex(), c.index);
            if (c.index != 0) {
                EXPECT_EQ(FicheParametreDossier->ListePunitions(), c.punitions);
            }
            EXPECT_EQ(FicheParametreDossier->ListeCommune->parentWidget(),
                      c.index == 1 ? FicheParametreDossier->TabPunitions : c.index == 2 ? FicheParametreDossier->TabSanction
                                                                                       : FicheParametreDossier->TabPunitions);
        });
    }
}

} // namespace
} // namespace tvl
