// The letter preview over a small base: three pupils, the first with two guardians who receive
// letters, the second whose second guardian alone does, the third without a family, and a numbered
// template naming the pupil and the guardian. The user walks every letter with the buttons, forward
// and back; the numbers shown go on, the base's counter stays. Template mode shows templates as they
// stand, and a template whose file is missing leaves the previous page.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "admin/parameters/Parametres.h"
#include "basefile/EnteteBase.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/ValeursRubriques.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "objectdb/Traduction.h"
#include "print/device/EnTeteEtablissement.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {
namespace {

uint32_t DernierCree(TUniteTable& unite) { return StockageNumeroRecordCourant(unite.Table()); }

class ApercuCourrier_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        cheminAvant_ = CheminBase;
        CheminBase = dossier_.filePath("Ecole.TVL").toStdString();
        ASSERT_TRUE(InitialiserDossiersCourrier());
        AdministrationEcrans.NumeroCourrier = NumeroCourrier;
        ASSERT_TRUE(parametres::ModifierNumeroCourrier(41));

        arnaud = CreerEleve("ARNAUD", Famille("BRUN", true, "COLIN", true));
        duval = CreerEleve("DUVAL", Famille("ESNAULT", false, "FABRE", true));
        girard = CreerEleve("GIRARD", 0);
        avis = CreerModele("Avis", "Lettre \\'abNumeroCourrier\\'bb pour \\'abNom\\'bb a \\'abNomFamResp.\\'bb", true);
        rappel = CreerModele("Rappel", "Rappel \\'abNom\\'bb", false);
        ASSERT_TRUE(CreerLettreType("Perdu", 0, 0, 0, "Perdu.COU", 0, true, false));
        perdu = DernierCree(UniteLettresTypes());
    }
    void TearDown() override {
        CheminBase = cheminAvant_;
        essai::RendreBase();
    }

    static uint32_t Famille(const char* nom1, bool lettre1, const char* nom2, bool lettre2) {
        Responsables f{};
        UniteResponsables().InitialiserEnregistrement(&f);
        f.R[0].Nom.Affecter(nom1);
        f.R[0].Ville.Affecter("PARIS");
        f.R[0].DestinataireCourrier = lettre1;
        f.R[1].Nom.Affecter(nom2);
        f.R[1].Ville.Affecter("LYON");
        f.R[1].DestinataireCourrier = lettre2;
        EXPECT_TRUE(CreerResponsables(f));
        return DernierCree(UniteResponsables());
    }
    static uint32_t CreerEleve(const char* nom, uint32_t famille) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Sam");
        e.Responsables = famille;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DernierCree(UniteEleves());
    }
    // A template of the letter folder whose text is the RTF given, numbered when it names the number.
    static uint32_t CreerModele(const std::string& libelle, const std::string& texte, bool entete, bool cadre = false) {
        TTvlCourrier c;
        c.Entete.LibelleLettreType = libelle;
        c.Entete.EnteteEtablissement = entete ? 1 : 0;
        c.Entete.CadreAdresse = cadre ? 1 : 0;
        c.DefinirRtf("{\\rtf1\\ansi " + texte + "}");
        std::string nom = ".COU";
        EXPECT_TRUE(c.Sauver(nom, 255)) << c.DerniereErreur();
        EXPECT_TRUE(CreerLettreType(libelle, 0, 0, 0, nom, 0, true, false));
        return DernierCree(UniteLettresTypes());
    }

    QTemporaryDir dossier_;
    std::string cheminAvant_;
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    uint32_t arnaud = 0, duval = 0, girard = 0, avis = 0, rappel = 0, perdu = 0;
};

std::string Montre(const TNewFicheApercuCourrier* f) {
    return f->Courrier->Editeur()->toPlainText().trimmed().toStdString();
}

// One letter per guardian who receives letters, one for a pupil without any; forward then back,
// each letter merged again with the next number. The counter of the base is the same after.
TEST_F(ApercuCourrier_, ChaqueLettreDuPublipostageEtLesNumerosQuiSuivent) {
    struct Pas {
        const char* bouton;  // "", "suivant", "precedent"
        const char* texte;
        bool precedent, suivant;
        int32_t destinataire, nombre;
    } pas[] = {
        {"", "Lettre 42 pour ARNAUD a BRUN", false, true, 1, 2},
        {"suivant", "Lettre 43 pour ARNAUD a COLIN", true, true, 2, 2},
        // the second guardian alone receives letters: his letter, counted one
        {"suivant", "Lettre 44 pour DUVAL a FABRE", true, true, 2, 1},
        // nobody receives letters: one letter, to no guardian
        {"suivant", "Lettre 45 pour GIRARD a", true, false, 0, 1},
        {"precedent", "Lettre 46 pour DUVAL a FABRE", true, true, 2, 1},
        {"precedent", "Lettre 47 pour ARNAUD a COLIN", true, true, 2, 2},
        {"precedent", "Lettre 48 pour ARNAUD a BRUN", false, true, 1, 2},
    };
    int vus = 0;
    test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* f) {
        for (const Pas& p : pas) {
            SCOPED_TRACE(p.texte);
            const std::string b = p.bouton;
            if (b == "suivant") QTest::mouseClick(f->BtnSuivant, Qt::LeftButton);
            if (b == "precedent") QTest::mouseClick(f->BtnPrecedent, Qt::LeftButton);
            EXPECT_EQ(Montre(f), p.texte);
            EXPECT_EQ(f->BtnPrecedent->isVisible(), p.precedent);
            EXPECT_EQ(f->BtnSuivant->isVisible(), p.suivant);
            EXPECT_EQ(f->Contexte.NumeroDestinataire, p.destinataire);
            EXPECT_EQ(f->Contexte.NombreCourriers, p.nombre);
            EXPECT_EQ(NumeroCourrier(), 41);
            if (vus == 0) test::SauverImage(f, "apercu-courrier-publipostage");
            ++vus;
        }
        EXPECT_EQ(f->Caption(), TraduireCle("EcnApercuCourrierTitre"));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    const std::vector<uint32_t> eleves{arnaud, duval, girard}, modeles{avis, avis, avis};
    ApercuPublipostage(ApercuEleves, eleves, modeles, false);
    EXPECT_EQ(vus, int(std::size(pas)));
    EXPECT_EQ(NumeroCourrier(), 41);
    // the next real letter starts from the stored counter
    EXPECT_EQ(ValeurRubriqueEleve(0, TContexteFusion()).toStdString(), "42");
}

// A pupil whose first guardian receives no letter and whose second does, alone in the preview: his
// one letter is to the second guardian; no button to press. The zoom starts at 45 and goes down to 1.
// Letters numbered elsewhere while the preview is open keep their numbers: closing it gives back
// no older counter.
TEST_F(ApercuCourrier_, UnSeulDestinataireEtLeZoomASonMinimum) {
    bool vu = false;
    test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* f) {
        vu = true;
        EXPECT_EQ(Montre(f), "Lettre 42 pour DUVAL a FABRE");
        EXPECT_EQ(f->Contexte.NumeroDestinataire, 2);
        EXPECT_EQ(f->Contexte.NombreCourriers, 1);
        EXPECT_FALSE(f->BtnPrecedent->isVisible());
        EXPECT_FALSE(f->BtnSuivant->isVisible());
        EXPECT_EQ(f->ScrollBarZoom->Position(), 45);
        EXPECT_EQ(f->LabelZoom->Caption(), TraduireCle("EcnApercuCourrierZoom") + "45%)");
        EXPECT_EQ(f->WPPreview1->NombrePages(), 1);
        f->ScrollBarZoom->setFocus();
        QTest::keyClick(f->ScrollBarZoom, Qt::Key_Home);
        EXPECT_EQ(f->ScrollBarZoom->Position(), 1);
        EXPECT_EQ(f->WPPreview1->Zoom(), 1);
        EXPECT_EQ(f->LabelZoom->Caption(), TraduireCle("EcnApercuCourrierZoom") + "1%)");
        test::SauverImage(f, "apercu-courrier-zoom-1");
        // what another station's print leaves in the base while the preview is open
        EXPECT_TRUE(parametres::ModifierNumeroCourrier(57));
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    const std::vector<uint32_t> eleves{duval}, modeles{avis};
    ApercuPublipostage(ApercuEleves, eleves, modeles, false);
    EXPECT_TRUE(vu);
    EXPECT_EQ(NumeroCourrier(), 57);
    EXPECT_EQ(ValeurRubriqueEleve(0, TContexteFusion()).toStdString(), "58");
}

// Templates as they stand, each once in ascending order, their fields unfilled and no number
// counted; the one whose file is missing leaves the page of the one before. In a merge, the same.
TEST_F(ApercuCourrier_, ModelesTelsQuelsEtFichierManquant) {
    int vus = 0;
    {
        test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* f) {
            ++vus;
            EXPECT_EQ(Montre(f), "Lettre \xC2\xAB" "NumeroCourrier\xC2\xBB pour \xC2\xAB" "Nom\xC2\xBB a \xC2\xAB" "NomFamResp.\xC2\xBB");
            EXPECT_FALSE(f->BtnPrecedent->isVisible());
            QTest::mouseClick(f->BtnSuivant, Qt::LeftButton);
            EXPECT_EQ(Montre(f), "Rappel \xC2\xAB" "Nom\xC2\xBB");
            QTest::mouseClick(f->BtnSuivant, Qt::LeftButton);
            EXPECT_EQ(f->IndexDestinataire, 3);
            EXPECT_EQ(Montre(f), "Rappel \xC2\xAB" "Nom\xC2\xBB");
            EXPECT_TRUE(f->BtnPrecedent->isVisible());
            EXPECT_FALSE(f->BtnSuivant->isVisible());
            EXPECT_EQ(NumerosApercus, 0);
            test::SauverImage(f, "apercu-courrier-modeles");
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        const std::vector<uint32_t> modeles{perdu, rappel, avis, rappel};
        ApercuLettresTypes(modeles);
        EXPECT_EQ(vus, 1);
    }

    test::Repondeur<TNewFicheApercuCourrier> r2([&](TNewFicheApercuCourrier* f) {
        ++vus;
        EXPECT_EQ(Montre(f), "Rappel ARNAUD");
        QTest::mouseClick(f->BtnSuivant, Qt::LeftButton);
        QTest::mouseClick(f->BtnSuivant, Qt::LeftButton);
        EXPECT_EQ(f->IndexDestinataire, 2);
        EXPECT_EQ(Montre(f), "Rappel ARNAUD");
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    const std::vector<uint32_t> eleves{arnaud, duval}, lettres{rappel, perdu};
    ApercuPublipostage(ApercuEleves, eleves, lettres, false);
    EXPECT_EQ(vus, 2);
}

// The letterhead under the letter's text, on its first page; the window-envelope frame, which the
// editor shows, not in the preview.
TEST_F(ApercuCourrier_, EnTeteSousLeTexteSansCadreDEnveloppe) {
    const BlocEnTete avant = ParametresBaseCourante().ParametresEtablissement;
    TEnTeteEtablissement e;
    e.FixerAfficherTexte(true);
    e.FixerAfficherCadre(true);
    e.FixerNomPolice1("Arial");
    e.FixerNomPolice2("Arial");
    e.FixerLigne(0, "COLLEGE DES ESSAIS");
    e.FixerLigne(1, "1 rue de la Gare");
    for (int i = 0; i < 5; ++i) e.FixerTaille(i, 9);
    ParametresBaseCourante().ParametresEtablissement = e.Octets;
    std::string lignes;
    for (int i = 0; i < 8; ++i) lignes += "\\par ";
    const uint32_t entete = CreerModele("EnTete", lignes + "Lettre pour \\'abNom\\'bb", true, true);
    int argent = -1, encre = -1, page = 0;
    test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* f) {
        f->ScrollBarZoom->SetPosition(100);
        page = f->WPPreview1->NombrePages();
        QWidget* feuilles = f->WPPreview1->widget();
        const QImage image = feuilles->grab().toImage();
        test::SauverImage(f, "apercu-courrier-entete");
        // the page as the preview lays it: centred, 12 pixels off the edges at least
        const int l = PixelsDeMillimetres(210, 96), h = PixelsDeMillimetres(297, 96);
        const QPoint o(std::max(12, (feuilles->width() - l) / 2), std::max(12, (feuilles->height() - h) / 2));
        // the frame's top side would be a silver dashed line 44 mm down, from 109 to 187 mm
        argent = test::CompterPixels(image, QRect(o + QPoint(PixelsDeMillimetres(109, 96), PixelsDeMillimetres(44, 96)),
                                                  QSize(PixelsDeMillimetres(78, 96), 1)),
                                     QColor(192, 192, 192));
        encre = 0;
        const QRect boite(o + QPoint(PixelsDeMillimetres(18, 96), PixelsDeMillimetres(19, 96)),
                          QSize(PixelsDeMillimetres(67, 96), PixelsDeMillimetres(22, 96)));
        for (int y = boite.top(); y <= boite.bottom(); ++y)
            for (int x = boite.left(); x <= boite.right(); ++x) encre += qGray(image.pixel(x, y)) < 100;
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    const std::vector<uint32_t> eleves{arnaud}, modeles{entete};
    ApercuPublipostage(ApercuEleves, eleves, modeles, false);
    ParametresBaseCourante().ParametresEtablissement = avant;
    EXPECT_EQ(page, 1);
    EXPECT_EQ(argent, 0);
    EXPECT_GT(encre, 50);
}

std::vector<uint32_t> Valeurs(const LongSet& e) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= e.Nombre; ++i) v.push_back(e[i]);
    return v;
}

// The punishment letters of a pupil speak of his punishments of the list whose template is the
// letter's, each in the set of its kind; all of his when the letter's template is the one that
// also covers the others. Another pupil's never. The sanctions the same way.
TEST_F(ApercuCourrier_, LesPunitionsEtSanctionsDeLaLettre) {
    if (NaturePunitionDeGenre(kGenrePunitionRetenue) == 0) NaturesPunitionCreerParDefaut();
    auto punition = [](uint32_t eleve, uint8_t genre, uint32_t modele) {
        Punition p;
        PunitionVider(p);
        p.Eleve = eleve;
        p.Nature = NaturePunitionDeGenre(genre);
        EXPECT_TRUE(PunitionCreer(p, false));
        // the nature gives its template at creation; the letter's is set after
        EXPECT_TRUE(PunitionModifierLettreType(modele));
        return StockageNumeroRecordCourant(UnitePunitions().Table());
    };
    const uint32_t retenue = punition(arnaud, kGenrePunitionRetenue, avis), exclusion = punition(arnaud, kGenrePunitionExclusion, avis),
                   autreModele = punition(arnaud, kGenrePunitionRetenue, rappel), autreEleve = punition(duval, kGenrePunitionRetenue, avis);
    if (NaturesSanctionNumeros().empty()) NaturesSanctionCreerParDefaut();
    Sanction s;
    SanctionVider(s);
    s.Eleve = arnaud;
    s.Nature = NaturesSanctionNumeros().front();
    s.LettreType = rappel;
    ASSERT_TRUE(SanctionCreer(s));
    const uint32_t sanction = StockageNumeroRecordCourant(UniteSanctions().Table());

    struct Cas {
        const char* nom;
        bool sanctions;
        uint32_t nonPrecisee;
        std::vector<uint32_t> retenues, exclusions, lesSanctions;
    } cas[] = {
        {"son modele", false, 0, {retenue}, {exclusion}, {}},
        {"le modele qui couvre les autres", false, avis, {std::min(retenue, autreModele), std::max(retenue, autreModele)}, {exclusion}, {}},
        {"sanction d'un autre modele", true, 0, {}, {}, {}},
        {"sanction couverte", true, avis, {}, {}, {sanction}},
    };
    const std::vector<uint32_t> punitions{autreEleve, exclusion, autreModele, retenue}, sanctions{sanction};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        bool vu = false;
        test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* f) {
            vu = true;
            EXPECT_EQ(Valeurs(f->Contexte.Retenues), c.retenues);
            EXPECT_EQ(Valeurs(f->Contexte.Exclusions), c.exclusions);
            EXPECT_EQ(Valeurs(f->Contexte.Sanctions), c.lesSanctions);
            EXPECT_EQ(Montre(f), "Lettre 42 pour ARNAUD a BRUN");
            QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
        });
        const std::vector<uint32_t> eleves{arnaud}, modeles{avis};
        if (c.sanctions) ApercuPublipostageSanctions(ApercuEleves, eleves, modeles, sanctions, c.nonPrecisee);
        else ApercuPublipostagePunitions(ApercuEleves, eleves, modeles, punitions, c.nonPrecisee);
        EXPECT_TRUE(vu);
    }
}

// Letters to teachers: one each, to nobody's guardian; the preview goes from one to the next.
TEST_F(ApercuCourrier_, UneLettreParProfesseur) {
    ASSERT_TRUE(CreerProfesseur("DUPONT", "Jean"));
    const uint32_t dupont = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("LAMBERT", "Rose"));
    const uint32_t lambert = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    const uint32_t convocation = CreerModele("Convocation", "Convocation \\'abNomProf\\'bb \\'abNumeroCourrier\\'bb", false);
    std::vector<std::string> vus;
    test::Repondeur<TNewFicheApercuCourrier> r([&](TNewFicheApercuCourrier* f) {
        vus.push_back(Montre(f));
        EXPECT_EQ(f->Contexte.NumeroDestinataire, 0);
        EXPECT_EQ(f->Contexte.NombreCourriers, 0);
        EXPECT_EQ(f->EleveCourant, 0u);
        EXPECT_TRUE(f->BtnSuivant->isVisible());
        QTest::mouseClick(f->BtnSuivant, Qt::LeftButton);
        vus.push_back(Montre(f));
        EXPECT_FALSE(f->BtnSuivant->isVisible());
        EXPECT_TRUE(f->BtnPrecedent->isVisible());
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton);
    });
    const std::vector<uint32_t> profs{dupont, lambert}, modeles{convocation, convocation};
    ApercuPublipostage(ApercuProfesseurs, profs, modeles, false);
    ASSERT_EQ(vus.size(), 2u);
    EXPECT_NE(vus[0].find("DUPONT"), std::string::npos) << vus[0];
    EXPECT_NE(vus[0].find(" 42"), std::string::npos) << vus[0];
    EXPECT_NE(vus[1].find("LAMBERT"), std::string::npos) << vus[1];
    EXPECT_NE(vus[1].find(" 43"), std::string::npos) << vus[1];
    EXPECT_EQ(GenreApercu, ApercuEleves);
    EXPECT_EQ(NumeroCourrier(), 41);
}

} // namespace
} // namespace tvl
