// The transcript printout: how a copy's lines fall on its pages (a table of cases, the footer
// appraisal never alone), and whole runs over the averages' small school printed to a PDF printer
// and read back with poppler: copies in kind order, annex pages after their copy, the address in
// the envelope window, the user's margins back after the run, a pupil without marks or without
// recipient. PNGs of the pages go to build/test-artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "EcoleMoyennes.h"
#include "ConnexionNotes.h"
#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "print/panel/VclQrImprimante.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "print/device/UtilitairesImpression.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "marks/releves/impression/EcnImpressionReleve.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "print/options/ProprietesImpression.h"
#include "basefile/EnteteBase.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/EssaiTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/services/ServicesParcours.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/Folders.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/UniteTable.h"
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace tvl;

namespace {

// ---- pages of a copy -------------------------------------------------------------------------

TEST(RepartitionReleve, CasDePages) {
    struct Cas {
        const char* nom;
        int32_t lignes;
        bool pied;
        int32_t p1, pn;
        std::vector<int32_t> attendu;  // lines per page
    };
    const std::vector<Cas> cas = {
        {"nothing to print", 0, true, 10, 10, {}},
        {"fits on one page", 8, true, 10, 12, {8}},
        {"fits exactly without footer", 10, false, 10, 12, {10}},
        // the footer takes a line's room: the first page ends one line early
        {"ends exactly with a footer", 10, true, 10, 12, {9, 1}},
        {"two full pages then the footer", 22, true, 10, 12, {10, 11, 1}},
        {"three pages, last one not alone", 25, true, 10, 12, {10, 12, 3}},
        {"three pages without footer", 34, false, 10, 12, {10, 12, 12}},
        {"one row per page", 3, false, 1, 1, {1, 1, 1}},
    };
    for (const Cas& c : cas) {
        const std::vector<TrancheReleve> t = RepartirLignesReleve(c.lignes, c.pied, c.p1, c.pn);
        std::vector<int32_t> n;
        int32_t suivante = 0;
        for (const TrancheReleve& x : t) {
            EXPECT_EQ(x.PremiereLigne, suivante) << c.nom << ": pages follow each other";
            suivante += x.NombreLignes;
            n.push_back(x.NombreLignes);
        }
        EXPECT_EQ(n, c.attendu) << c.nom;
        EXPECT_EQ(suivante, c.lignes) << c.nom << ": every line printed once";
        if (c.pied && !t.empty()) {
            EXPECT_GT(t.back().NombreLignes, 0) << c.nom << ": the footer is never alone on its page";
        }
    }
}

TEST(RepartitionReleve, LignesQuiTiennent) {
    // room in tenths of a millimetre, rows of 3 (or 4) lines of L
    EXPECT_EQ(LignesQuiTiennent(1200, 40, false), 10);
    EXPECT_EQ(LignesQuiTiennent(1200, 40, true), 7);
    EXPECT_EQ(LignesQuiTiennent(50, 40, false), 1) << "at least one row";
    EXPECT_EQ(LignesQuiTiennent(-300, 40, false), 1);
}

// ---- whole runs --------------------------------------------------------------------------------

struct IrMot {
    double xMin, yMin, xMax, yMax;
    int page;
    std::string texte;
};

std::vector<IrMot> IrMots(const std::string& pdf) {
    const std::string html = test::Poppler("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    std::vector<IrMot> mots;
    int page = 0;
    std::istringstream in(html);
    std::string ligne;
    while (std::getline(in, ligne)) {
        if (ligne.find("<page") != std::string::npos) ++page;
        const auto p = ligne.find("<word ");
        if (p == std::string::npos) continue;
        IrMot m{};
        m.page = page;
        auto attr = [&](const char* nom) {
            const auto a = ligne.find(std::string(nom) + "=\"");
            return a == std::string::npos ? 0.0 : std::stod(ligne.substr(a + std::string(nom).size() + 2));
        };
        m.xMin = attr("xMin");
        m.yMin = attr("yMin");
        m.xMax = attr("xMax");
        m.yMax = attr("yMax");
        const auto d = ligne.find('>', p), f = ligne.find("</word>");
        if (d != std::string::npos && f != std::string::npos) m.texte = ligne.substr(d + 1, f - d - 1);
        mots.push_back(m);
    }
    return mots;
}

const IrMot* IrTrouver(const std::vector<IrMot>& mots, const std::string& texte, int page = 0) {
    for (const IrMot& m : mots)
        if (m.texte == texte && (page == 0 || m.page == page)) return &m;
    return nullptr;
}

double IrMm(double points) { return points * 25.4 / 72; }

class ImpressionRelevesEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        essai::InstallerInterlocuteurLocal();
        MaquettesReleveCreerParDefaut();
        maquette = MaquetteReleveStandard();
        ASSERT_NE(maquette, 0u);
        ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, maquette));
        Option(&MaquetteReleveModifierAfficherAppreciations, true);
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, kGenreReleve, 1, "Bon trimestre en francais."));
        // A's family: two guardians who receive the documents, each at his address
        Responsables f;
        ResponsablesInitialiserEnregistrement(f);
        f.R[0].Nom.Affecter("PARENTUN");
        f.R[0].Adresse1.Affecter("1 rue Haute");
        f.R[0].CodePostal.Affecter("75001");
        f.R[0].Ville.Affecter("PARIS");
        f.R[0].DestinataireBulletin = 1;
        f.R[1].Nom.Affecter("PARENTDEUX");
        f.R[1].Adresse1.Affecter("2 rue Basse");
        f.R[1].CodePostal.Affecter("69001");
        f.R[1].Ville.Affecter("LYON");
        f.R[1].DestinataireBulletin = 1;
        ASSERT_TRUE(CreerResponsables(f));
        const uint32_t famille = NumeroCourant(UniteResponsables());
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
        ASSERT_TRUE(ModifierResponsablesEleve(famille, false));
        // the options a form saved in an earlier test are not this one's
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impReleveNote")) p->Vider();
        ImpParametresReleve = TypeImpParametresReleve{};
        ImpParametresReleve.Destinataires = 1 | 6;
        SelectionReleves = {{classe}, {A}};
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        TGestionnaireTypesInterlocuteur::Finaliser();
        ImpParametresReleve = TypeImpParametresReleve{};
        SelectionReleves = {};
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impReleveNote")) p->Vider();
        essai::EcoleDesMoyennes::TearDown();
    }
    void Option(bool (*modifier)(bool), bool valeur) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), maquette));
        modifier(valeur);
    }
    bool Imprimer() {
        TFicheImpNotesReleve f;
        return f.LancerImpressionReleve(2, false, 0, nullptr, false);
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string Texte(int page = 0) {
        QStringList a{"-layout"};
        if (page) a << "-f" << QString::number(page) << "-l" << QString::number(page);
        a << QString::fromStdString(Pdf()) << "-";
        return test::Poppler("pdftotext", a);
    }
    static int Pages() { return tvl::test::PagesImprimees(); }
    static void Images(const std::string& nom) {
        QProcess p;
        p.start("pdftoppm", {"-png", "-r", "60", QString::fromStdString(Pdf()), essai::DossierArtefacts() + "/" + QString::fromStdString(nom)});
        p.waitForFinished(60000);
    }

    uint32_t maquette = 0;
    test::ImprimantesEssai imprimantes_;
    test::MessagesScriptes messages_;
};

// A's first page with every identity line: his photo in its 20 x 25 mm box and his name right of
// it, his previous school, both main teachers (the second under the first); the report card's order
// with maths and French in the grouping "Sciences", its name upright in a grey cell left of both
// subjects; maths naming its two teachers (P1, and P2 who teaches its oral) and Oral naming P2,
// Ecrit not naming P1 (the group's own). The archive copy only.
TEST_F(ImpressionRelevesEcole, IdentiteEtRegroupements) {
    const uint16_t identifiantAvant = Entete.IdentifiantBase;
    Entete.IdentifiantBase = 40378;
    struct Nettoyer {
        uint16_t avant;
        ~Nettoyer() {
            QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO/40378").removeRecursively();
            Entete.IdentifiantBase = avant;
        }
    } nettoyer{identifiantAvant};
    {
        QImage i(80, 100, QImage::Format_RGB888);
        i.fill(QColor(30, 120, 200));
        QByteArray jpeg;
        QBuffer tampon(&jpeg);
        tampon.open(QIODevice::WriteOnly);
        QImageWriter(&tampon, "jpeg").write(i);
        TFluxMemoire f;
        f.Ecrire(jpeg.constData(), size_t(jpeg.size()));
        ASSERT_TRUE(EcrirePhotoEleve(A, f));
    }
    ASSERT_TRUE(CreerEtablissement("0750001A", "CLG", "JULESVERNE", "NANTES"));
    const uint32_t etablissement = NumeroCourant(UniteEtablissements());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    ASSERT_TRUE(ModifierChampEleve(ChampEleve::DernierEtablissement, etablissement));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierProfPrincipalClasse(p1));
    ASSERT_TRUE(ModifierProfPrincipal2Classe(p2));
    for (bool (*option)(bool) : {&MaquetteReleveModifierAfficherPhotoEleve, &MaquetteReleveModifierAfficherEtabPrecedent,
                                 &MaquetteReleveModifierAfficherProfPrincipal, &MaquetteReleveModifierAppliquerOrdreMatiereBulletin})
        Option(option, true);
    GrouperSciences(true);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MAO));
    Service oral = ServiceCourant();
    oral.Professeur = p2;
    ASSERT_TRUE(ModifierService(oral));
    ImpParametresReleve.Destinataires = 1;

    ASSERT_TRUE(Imprimer());
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    ASSERT_EQ(Pages(), 1);
    const std::string texte = Texte(1);
    Images("releves-identite-regroupements");
    EXPECT_NE(texte.find("Établissement précédent : "), std::string::npos) << texte;
    EXPECT_NE(texte.find("JULESVERNE"), std::string::npos) << texte;
    const auto mots = IrMots(Pdf());
    // the name right of the photo box, the box's frame from the area's left edge
    const IrMot* nom = IrTrouver(mots, "A", 1);
    const IrMot* titre = IrTrouver(mots, "Matières", 1);
    ASSERT_TRUE(nom && titre) << texte;
    EXPECT_GE(IrMm(nom->xMin) - IrMm(titre->xMin), 15) << "the name after the 20 mm box";
    // the main teachers: the second right under the first
    const IrMot* principaux = IrTrouver(mots, "principaux", 1);
    ASSERT_TRUE(principaux) << texte;
    const IrMot *t1 = nullptr, *t2 = nullptr;
    for (const IrMot& m : mots) {
        if (m.page != 1 || m.yMin < principaux->yMin - 1 || m.yMin > principaux->yMin + 30) continue;
        if (m.texte == "PREMIER" && !t1) t1 = &m;
        if (m.texte == "SECOND" && !t2) t2 = &m;
    }
    ASSERT_TRUE(t1 && t2) << texte;
    EXPECT_NEAR(t1->yMin, principaux->yMin, 2) << "T1 beside the label";
    EXPECT_GT(t2->yMin, t1->yMax - 1) << "T2 on the next line";
    EXPECT_NEAR(t2->xMin, t1->xMin, 2) << "T2 under T1";
    // the grouping's name, upright (taller than wide), once, left of maths and French
    int sciencesVus = 0;
    const IrMot* regroupement = nullptr;
    for (const IrMot& m : mots)
        if (m.texte == "Sciences") ++sciencesVus, regroupement = &m;
    ASSERT_EQ(sciencesVus, 1) << texte;
    EXPECT_GT(regroupement->yMax - regroupement->yMin, regroupement->xMax - regroupement->xMin);
    const IrMot* maths = IrTrouver(mots, "Maths", 1);
    const IrMot* francais = IrTrouver(mots, "Francais", 1);
    const IrMot* latin = IrTrouver(mots, "Latin", 1);
    ASSERT_TRUE(maths && francais && latin) << texte;
    EXPECT_LT(regroupement->xMax, maths->xMin);
    EXPECT_LT(maths->yMin, francais->yMin);
    EXPECT_LT(latin->xMin, maths->xMin) << "Latin, outside a grouping, uses the strip's room";
    EXPECT_GT(regroupement->yMax, maths->yMin);
    EXPECT_LT(regroupement->yMin, francais->yMax);
    // teachers under the subjects, in the subject column: maths' two, one under the other; under
    // the sub-subjects, Oral's own (P2) only
    std::vector<const IrMot*> sousMaths;
    for (const IrMot& m : mots)
        if (m.page == 1 && (m.texte == "PREMIER" || m.texte == "SECOND") && m.yMin > maths->yMin && m.yMin < francais->yMin &&
            std::abs(m.xMin - maths->xMin) < 4)
            sousMaths.push_back(&m);
    ASSERT_EQ(sousMaths.size(), 2u) << texte;
    EXPECT_EQ(sousMaths[0]->texte, "PREMIER");
    EXPECT_EQ(sousMaths[1]->texte, "SECOND");
    EXPECT_GT(sousMaths[1]->yMin, sousMaths[0]->yMax - 1);
    const IrMot* ecrit = IrTrouver(mots, "Ecrit", 1);
    const IrMot* oralMot = IrTrouver(mots, "Oral", 1);
    ASSERT_TRUE(ecrit && oralMot) << texte;
    int sousEcrit = 0, sousOral = 0;
    for (const IrMot& m : mots) {
        if (m.page != 1 || std::abs(m.xMin - ecrit->xMin) > 4) continue;
        if (m.yMin > ecrit->yMax - 1 && m.yMin < oralMot->yMin) sousEcrit += m.texte == "PREMIER" || m.texte == "SECOND";
        if (m.yMin > oralMot->yMax - 1 && m.yMin < oralMot->yMax + 20) sousOral += m.texte == "SECOND";
    }
    EXPECT_EQ(sousEcrit, 0) << texte;
    EXPECT_EQ(sousOral, 1) << texte;
}

// The year as the average of the trimesters: the period columns' headers, T1 to T3, on the
// periods' colours with their coefficients under them (T3 counts twice), and French's period
// averages on the same colours; the year's column stays white.
TEST_F(ImpressionRelevesEcole, CouleursDesPeriodes) {
    essai::GardeCrochet<std::array<uint32_t, 3>> couleurs{AffichagePeriodes.Couleurs};
    AffichagePeriodes.Couleurs = {0xE2A2E2, 0x56EFF8, 0xE2D2A2};
    Option(&MaquetteReleveModifierAfficheMoyennesAnneeEtPeriode, true);
    ImpParametresReleve.Destinataires = 1;
    ASSERT_TRUE(Imprimer());
    ASSERT_EQ(Pages(), 1);
    const std::string texte = Texte(1);
    Images("releves-couleurs-periodes");
    // one point a pixel
    const QString png = essai::DossierArtefacts() + "/releves-couleurs-periodes-72";
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", "72", "-singlefile", QString::fromStdString(Pdf()), png});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage image(png + ".png");
    ASSERT_FALSE(image.isNull());
    const auto mots = IrMots(Pdf());
    const IrMot* francais = IrTrouver(mots, "Francais", 1);
    ASSERT_TRUE(francais) << texte;
    auto couleur = [&](double x, double y) { return image.pixel(int(x), int(y)) & 0xFFFFFF; };
    const QRgb attendues[3] = {qRgb(0xE2, 0xA2, 0xE2) & 0xFFFFFF, qRgb(0xF8, 0xEF, 0x56) & 0xFFFFFF, qRgb(0xA2, 0xD2, 0xE2) & 0xFFFFFF};
    for (int k = 1; k <= 3; ++k) {
        const IrMot* titre = IrTrouver(mots, "T" + std::to_string(k), 1);
        ASSERT_TRUE(titre) << texte;
        // the header's fill just left of its label, and the cell of French's row under it
        EXPECT_EQ(couleur(titre->xMin - 2, (titre->yMin + titre->yMax) / 2), attendues[k - 1]) << "T" << k;
        EXPECT_EQ(couleur(titre->xMin - 2, francais->yMin + 2), attendues[k - 1]) << "French's T" << k;
    }
    const IrMot* t3 = IrTrouver(mots, "T3", 1);
    const IrMot* coefficient = IrTrouver(mots, "2,00", 1);
    ASSERT_TRUE(t3 && coefficient) << texte;
    EXPECT_GT(coefficient->yMin, t3->yMin) << "T3's coefficient under its name";
    EXPECT_NEAR(coefficient->xMin, t3->xMin, 12);
    const IrMot* eleve = nullptr;
    for (const IrMot& m : mots)
        if (m.page == 1 && m.texte.rfind("Moyen", 0) == 0) eleve = &m;
    ASSERT_TRUE(eleve) << texte;
    EXPECT_EQ(couleur(eleve->xMin - 2, francais->yMin + 2), 0xFFFFFFu) << "the year's average on white";
}

// A run prints its request's pupils, whatever the screens chose last: with nothing chosen, the form
// without a request asks for a class, and a request of the class and A prints A's three copies.
TEST_F(ImpressionRelevesEcole, LaDemandeDitQuiImprimer) {
    SelectionReleves = {};
    EXPECT_EQ(TFicheImpNotesReleve().Erreur, TraduireCle("EcnImpNotesReleveSelectionnezClasse"));
    TFicheImpNotesReleve f(DemandeImpressionReleves{{classe}, {A}, false, {}});
    ASSERT_EQ(f.Erreur, "");
    ASSERT_TRUE(f.LancerImpressionReleve(2, false, 0, nullptr, false));
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(BilanReleves.Genres, (std::vector<uint8_t>{kGenreEtablissement, kGenreResponsable1, kGenreResponsable2}));
}

// The archive copy, guardian 1, guardian 2: one page each, in that order, each guardian's address on
// his own copy only; the marks and the appraisal on every copy.
TEST_F(ImpressionRelevesEcole, CopiesDansLOrdreDesGenres) {
    ASSERT_TRUE(Imprimer());
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(BilanReleves.Genres, (std::vector<uint8_t>{kGenreEtablissement, kGenreResponsable1, kGenreResponsable2}));
    ASSERT_EQ(Pages(), 3);
    const std::string p1 = Texte(1), p2 = Texte(2), p3 = Texte(3);
    EXPECT_EQ(p1.find("PARENT"), std::string::npos) << "no address on the archive copy\n" << p1;
    EXPECT_NE(p2.find("PARENTUN"), std::string::npos) << p2;
    EXPECT_EQ(p2.find("PARENTDEUX"), std::string::npos) << p2;
    EXPECT_NE(p3.find("PARENTDEUX"), std::string::npos) << p3;
    for (const std::string& p : {p1, p2, p3}) {
        EXPECT_NE(p.find("Francais"), std::string::npos) << p;
        EXPECT_NE(p.find("Bon trimestre"), std::string::npos) << p;
    }
    Images("releves-trois-copies");
}

// The average columns the template asks for: A's test average in French 13,83 beside the class's
// lowest and highest (11,60 and 15,00), all on French's row, under their titles.
TEST_F(ImpressionRelevesEcole, ColonnesDesMoyennes) {
    Option(&MaquetteReleveModifierAfficherMoyenneDevoirs, true);
    Option(&MaquetteReleveModifierAfficheMoyennesInfEtSup, true);
    ImpParametresReleve.Destinataires = 1;
    ASSERT_TRUE(Imprimer());
    const auto mots = IrMots(Pdf());
    const IrMot* francais = IrTrouver(mots, "Francais", 1);
    const IrMot* moyenne = IrTrouver(mots, "13,83", 1);
    const IrMot* basse = IrTrouver(mots, "11,60", 1);
    const IrMot* haute = IrTrouver(mots, "15,00", 1);
    const IrMot* titre = IrTrouver(mots, "Min.", 1);
    ASSERT_TRUE(francais && moyenne && basse && haute && titre) << Texte(1);
    EXPECT_LT(moyenne->xMax, basse->xMin);
    EXPECT_LT(basse->xMax, haute->xMin);
    EXPECT_LT(std::abs((basse->xMin + basse->xMax) / 2 - (titre->xMin + titre->xMax) / 2), 20.0);
    for (const IrMot* m : {moyenne, basse, haute}) {
        EXPECT_GT(m->yMin, francais->yMin) << m->texte;
        EXPECT_LT(m->yMin - francais->yMin, 40.0) << m->texte << ": on French's row";
    }
    Images("releves-moyennes");
}

// A class run draws each pupil's page from that pupil's own transcript: every page of the run is,
// word for word but its number, the page the pupil printed alone gives, and none is printed twice.
TEST_F(ImpressionRelevesEcole, ChaquePageDeLaClasseEstCelleDeSonEleve) {
    ImpParametresReleve.Destinataires = 1;
    const auto Texte = [](int page) {
        return std::regex_replace(ImpressionRelevesEcole::Texte(page), std::regex("Page : [0-9]+"), "Page : n");
    };
    std::set<std::string> seules;
    for (uint32_t e : {A, B, C, D}) {
        SelectionReleves = {{classe}, {e}};
        std::remove(Pdf().c_str());
        if (!Imprimer()) continue;
        ASSERT_EQ(Pages(), 1) << "pupil " << e;
        seules.insert(Texte(1));
    }
    ASSERT_GE(seules.size(), 3u) << "A, B and C have marks and pages of their own";
    SelectionReleves = {{classe}, {}};
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer());
    ASSERT_EQ(Pages(), int(seules.size()));
    std::set<std::string> pages;
    for (int page = 1; page <= Pages(); ++page) {
        const std::string t = Texte(page);
        EXPECT_TRUE(seules.count(t)) << "page " << page << " is no pupil's own page\n" << t;
        pages.insert(t);
    }
    EXPECT_EQ(pages, seules);
}

// With the appraisals on annex pages, each copy's annex follows its own transcript page: the
// appraisal only on the annex, the marks only on the transcript page.
TEST_F(ImpressionRelevesEcole, AnnexeApresSaCopie) {
    ImpParametresReleve.AppreciationAnnexe = true;
    ImpParametresReleve.Destinataires = 1 | 2;
    ASSERT_TRUE(Imprimer());
    ASSERT_EQ(Pages(), 6);
    for (int copie = 0; copie < 3; ++copie) {
        const std::string page = Texte(2 * copie + 1), annexe = Texte(2 * copie + 2);
        EXPECT_EQ(page.find("Bon trimestre"), std::string::npos) << "copy " << copie << "\n" << page;
        EXPECT_NE(annexe.find("Bon trimestre"), std::string::npos) << "copy " << copie << "\n" << annexe;
        EXPECT_NE(annexe.find("Francais"), std::string::npos) << annexe;
    }
    EXPECT_NE(Texte(3).find("PARENTUN"), std::string::npos) << "guardian 1's page, then his annex";
    Images("releves-annexes");
}

// In envelope format the guardian's address lies in the window (90-190 x 35-80 mm) and the table
// starts at 95 mm or lower; the user's margins are back after the run.
TEST_F(ImpressionRelevesEcole, AdresseDansLaFenetreEtMargesRendues) {
    ImpParametresReleve.FormatEnveloppe = true;
    ImpParametresReleve.AvecCadre = true;
    ImpParametresReleve.Destinataires = 2;
    TFicheImpNotesReleve f;
    f.QRVCLReport1.SetTopMargin(23);
    f.QRVCLReport1.SetLeftMargin(31);
    f.QRVCLReport1.SetBottomMargin(17);
    f.QRVCLReport1.SetRightMargin(19);
    f.QRVCLReport1.ImprimeEnteteDePage = true;
    f.QRVCLReport1.TitrePage = "COPIE FAMILLE";
    ASSERT_TRUE(f.LancerImpressionReleve(2, false, 0, nullptr, false));
    EXPECT_TRUE(f.QRVCLReport1.ImprimeEnteteDePage) << "the header box back as it was";
    EXPECT_NE(Texte(1).find("COPIE FAMILLE"), std::string::npos) << "the page title in the title row";
    EXPECT_DOUBLE_EQ(f.QRVCLReport1.TopMargin(), 23);
    EXPECT_DOUBLE_EQ(f.QRVCLReport1.LeftMargin(), 31);
    EXPECT_DOUBLE_EQ(f.QRVCLReport1.BottomMargin(), 17);
    EXPECT_DOUBLE_EQ(f.QRVCLReport1.RightMargin(), 19);
    EXPECT_EQ(f.TablePages(), nullptr) << "the page table freed";
    const auto mots = IrMots(Pdf());
    for (const char* mot : {"PARENTUN", "PARIS", "75001"}) {
        const IrMot* m = IrTrouver(mots, mot, 1);
        ASSERT_TRUE(m) << mot;
        EXPECT_GE(IrMm(m->xMin), 90) << mot;
        EXPECT_LE(IrMm(m->xMax), 190) << mot;
        EXPECT_GE(IrMm(m->yMin), 35) << mot;
        EXPECT_LE(IrMm(m->yMax), 80) << mot;
    }
    const IrMot* francais = IrTrouver(mots, "Francais", 1);
    ASSERT_TRUE(francais);
    EXPECT_GE(IrMm(francais->yMin), 95);
    Images("releves-enveloppe");
}

// A pupil without a marked test gives no copy; one without any recipient stops the run with the
// message, and nothing is printed.
TEST_F(ImpressionRelevesEcole, SansNoteEtSansDestinataire) {
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("SANSNOTE");
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t sansNote = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, sansNote, 45900, 46200));
    SelectionReleves.Eleves = {A, sansNote};
    ImpParametresReleve.Destinataires = 1;
    ASSERT_TRUE(Imprimer());
    EXPECT_EQ(BilanReleves.Copies, 1) << "A's archive copy only";
    EXPECT_EQ(Texte().find("SANSNOTE"), std::string::npos);
    EXPECT_TRUE(messages_.Textes.empty());

    // with the internship masters only, nobody receives A's copy: nothing is printed
    std::remove(Pdf().c_str());
    ImpParametresReleve.Destinataires = 8;
    EXPECT_FALSE(Imprimer());
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnImpNotesReleveSansDestinataires"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));

    // no kind of recipient chosen: said, nothing printed
    messages_.Textes.clear();
    ImpParametresReleve.Destinataires = 0;
    EXPECT_FALSE(Imprimer());
    EXPECT_EQ(messages_.Textes.size(), 1u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pdf())));
}

// The report-card run with "transcript with each card": after A's archive card, his archive
// transcript goes to the printer silently, with the options saved by the form.
TEST_F(ImpressionRelevesEcole, ReleveApresChaqueBulletin) {
    BulletinsCreerParDefaut();
    ParamImpBulletinParDefaut();
    ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ServicesSansNote = 0;
    ParamImpBulletin.ReleveAvecBulletin = 1;
    ParamImpBulletin.Destinataires = kBulletinEtablissement;
    MiseEnPageCourante = 3;
    ParamImpBulletin.Portrait[3] = 1;
    DemandeImpressionBulletins demande;
    demande.Selection.GenreRessource = kRessourceClasses;
    demande.Selection.Classes = {classe};
    demande.Selection.Eleves = {A};
    demande.ChoixEleves = 0;
    // the transcript after each card keeps the e-mail choice of its own
    PublipostageImprimerTout = PublipostageEnvoyerEmails = 0;
    essai::GardeCrochet<TProcFenetrePatienter> fenetre{ProcExecuterAvecFenetrePatienter};
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    DestinationDessin().SetSurImprimante(true);
    ContinuerApercu = true;
    ExecuterImpressionBulletins(demande);
    ParamImpBulletinParDefaut();
    ParamImpBulletin.ReleveAvecBulletin = 0;
    MiseEnPageCourante = 0;
    EXPECT_EQ(BilanBulletins.CopiesImprimees, 1);
    EXPECT_EQ(BilanReleves.Genres, std::vector<uint8_t>{kGenreEtablissement});
    // the transcript was the last job on the printer
    const std::string texte = Texte();
    EXPECT_NE(texte.find("Devoirs"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Bon trimestre"), std::string::npos) << texte;
}

// A failure in the middle of a run (here the mail server's call raising) still frees the page
// table, gives the user's margins back and leaves the pupils' cursor where it was.
TEST_F(ImpressionRelevesEcole, UneExceptionRendTout) {
    Responsables f;
    ResponsablesInitialiserEnregistrement(f);
    f.R[0].Nom.Affecter("JOIGNABLE");
    f.R[0].Email.Affecter("parent@exemple.example");
    f.R[0].AutorisationEmail = 1;
    f.R[0].DestinataireBulletin = 1;
    ASSERT_TRUE(CreerResponsables(f));
    const uint32_t famille = NumeroCourant(UniteResponsables());
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), A));
    ASSERT_TRUE(ModifierResponsablesEleve(famille, false));
    ImpParametresReleve.Destinataires = 2;
    ImpParametresReleve.FormatEnveloppe = true;
    essai::GardeCrochet<CommunicationPourBulletins> communication{CommunicationBulletins};
    CommunicationBulletins.Envoyer = [](const std::string&, const std::string&, const std::string&,
                                        const std::vector<std::string>&) -> bool { throw std::runtime_error("serveur"); };
    essai::GardeCrochet<uint8_t> tout{PublipostageImprimerTout}, doubles{PublipostageEnvoyerEmails};
    PublipostageImprimerTout = PublipostageEnvoyerEmails = 0;
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), C));
    TFicheImpNotesReleve fiche;
    fiche.QRVCLReport1.SetTopMargin(23);
    fiche.QRVCLReport1.SetBottomMargin(17);
    EXPECT_THROW(fiche.LancerImpressionReleve(2, true, 0, nullptr, false), std::runtime_error);
    EXPECT_EQ(fiche.TablePages(), nullptr);
    EXPECT_DOUBLE_EQ(fiche.QRVCLReport1.TopMargin(), 23);
    EXPECT_DOUBLE_EQ(fiche.QRVCLReport1.BottomMargin(), 17);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), C);
    EXPECT_EQ(TableDestinataires(), nullptr) << "the recipients freed";
}

// A transcript in a large font spreads over pages: the footer appraisal ends the last page beside at
// least one subject line; the address and the establishment lines are on the first page only.
TEST_F(ImpressionRelevesEcole, PiedJamaisSeulSurSaPage) {
    Option(&MaquetteReleveModifierAfficherAppreciationPiedDeReleve, true);
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, kGenreReleve, 1, "Trimestre serieux."));
    ImpParametresReleve.Destinataires = 2;
    TEnTeteEtablissement entete;
    entete.FixerAfficherTexte(true);
    entete.FixerLigne(0, "VELMAR");
    entete.FixerTaille(0, 12);
    entete.FixerNomPolice1("Liberation Sans");
    ASSERT_TRUE(ModifierParametresEtablissement(entete.Octets));
    TFicheImpNotesReleve f;
    f.QRVCLReport1.Font.SetSize(26);
    ASSERT_TRUE(f.LancerImpressionReleve(2, false, 0, nullptr, false));
    const int pages = Pages();
    ASSERT_EQ(BilanReleves.Genres.size(), 2u) << "one copy per guardian";
    const int parCopie = pages / 2;
    ASSERT_GE(parCopie, 2);
    EXPECT_EQ(BilanReleves.Pages, pages);
    for (int copie = 0; copie < 2; ++copie) {
        const std::string derniere = Texte((copie + 1) * parCopie);
        bool ligne = false;
        for (const char* m : {"Francais", "Maths", "Ec.", "Or.", "Latin"}) ligne |= derniere.find(m) != std::string::npos;
        EXPECT_TRUE(ligne) << "a subject line beside the footer\n" << derniere;
        std::string tout;
        for (int p = copie * parCopie + 1; p <= (copie + 1) * parCopie; ++p) {
            const std::string t = Texte(p);
            tout += t;
            const bool premiere = p == copie * parCopie + 1;
            EXPECT_EQ(t.find(copie == 0 ? "PARENTUN" : "PARENTDEUX") != std::string::npos, premiere) << "page " << p;
            EXPECT_EQ(t.find("VELMAR") != std::string::npos, premiere) << "the establishment, page " << p;
            EXPECT_EQ(t.find("serieux") != std::string::npos, p == (copie + 1) * parCopie) << "page " << p;
        }
        for (const char* m : {"Francais", "Maths", "Latin"}) EXPECT_NE(tout.find(m), std::string::npos) << m;
    }
    Images("releves-plusieurs-pages");
}

// The print command while a transcript screen is shown opens the form; with no pupil selected it
// starts on the pupils of the selected classes, and its print button prints them (D, who joins in
// T2, has no mark in T1 and no copy): A's two guardians, then B's and C's blank guardian copy.
TEST_F(ImpressionRelevesEcole, CommandeImprimerDeLaClasse) {
    essai::GardeCrochet<bool> ecran{EcranReleveAffiche};
    EcranReleveAffiche = true;
    SelectionReleves = {{classe}, {}};
    EXPECT_TRUE(RegistreCoquille().RepondeurConcerne("PrintBtn"));
    bool ouvert = false, extraction = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TFicheImpNotesReleve*>(w); f && f->isVisible()) {
                ouvert = true;
                extraction = f->QRVCLImprimante1->RadioExtraction->isChecked();
                QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                if (f->isVisible()) f->Close();
                return;
            }
    });
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    ASSERT_TRUE(ouvert);
    EXPECT_TRUE(extraction);
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_EQ(BilanReleves.Genres, (std::vector<uint8_t>{kGenreResponsable1, kGenreResponsable2, kGenreResponsable1, kGenreResponsable1}));
    EXPECT_EQ(Pages(), 4);
    EXPECT_NE(Texte(1).find("PARENTUN"), std::string::npos);

    // no class selected: said instead of the form
    SelectionReleves = {};
    EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    ASSERT_EQ(messages_.Textes.size(), 1u);
    EXPECT_EQ(messages_.Textes[0], TraduireCle("EcnImpNotesReleveSelectionnezClasse"));
}

// The print command from the groups view: the pupils of the group LATIN (A and B), not the whole
// class (A, B and C, whose marks print from the classes view); the form's own recipients, the
// guardians: A's two, B's one. Back in the classes view the classes are printed again.
TEST_F(ImpressionRelevesEcole, CommandeImprimerDuGroupe) {
    essai::GardeCrochet<bool> ecran{EcranReleveAffiche};
    essai::GardeCrochet<int> vue{VueRessourceCourante};
    essai::GardeCrochet<GroupesImpressionReleves> groupes{GroupesReleves};
    EcranReleveAffiche = true;
    auto imprimer = [] {
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpNotesReleve*>(w); f && f->isVisible()) {
                    QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
    };
    VueRessourceCourante = kVueRessourceGroupes;
    SelectionRessources[kVueRessourceGroupes].Definir(std::vector<uint32_t>{groupe});
    SelectionReleves = {{classe}, {}};
    imprimer();
    SelectionRessources[kVueRessourceGroupes].Vider();
    EXPECT_TRUE(messages_.Textes.empty()) << messages_.Textes.front();
    EXPECT_TRUE(GroupesReleves.Actif);
    EXPECT_EQ(BilanReleves.Genres, (std::vector<uint8_t>{kGenreResponsable1, kGenreResponsable2, kGenreResponsable1}));
    ASSERT_EQ(Pages(), 3);
    const auto mots = IrMots(Pdf());
    EXPECT_TRUE(IrTrouver(mots, "A", 1)) << Texte(1);
    EXPECT_TRUE(IrTrouver(mots, "B", 3)) << Texte(3);
    EXPECT_FALSE(IrTrouver(mots, "C")) << "C is not in the group";
    Images("releves-groupe");

    VueRessourceCourante = kVueRessourceClasses;
    imprimer();
    EXPECT_FALSE(GroupesReleves.Actif);
    EXPECT_EQ(BilanReleves.Genres, (std::vector<uint8_t>{kGenreResponsable1, kGenreResponsable2, kGenreResponsable1, kGenreResponsable1}));
}

// The form with the mouse, with the administrator's rights: "Quadrillage" and "PleinePage" never
// both checked, the guardians' box sets and clears bits 2 and 4 together, and the options come
// back from the registry when the form is opened again.
TEST_F(ImpressionRelevesEcole, FormulaireOptions) {
    {
        TFicheImpNotesReleve f;
        f.show();
        QApplication::processEvents();
        ASSERT_TRUE(f.CheckBoxQuadrillage->isVisible());
        EXPECT_TRUE(f.CheckBoxFormatEnveloppe->isEnabled()) << "A4 portrait, the template shows the address";
        EXPECT_FALSE(f.CheckBoxCadreAdresse->isEnabled()) << "the envelope is off";
        auto clicEnveloppe = [&] { QTest::mouseClick(f.CheckBoxFormatEnveloppe, Qt::LeftButton, {}, QPoint(6, 9)); };
        clicEnveloppe();
        EXPECT_TRUE(ImpParametresReleve.FormatEnveloppe);
        EXPECT_TRUE(f.CheckBoxCadreAdresse->isEnabled());
        EXPECT_FALSE(f.QRVCLImprimante1->EditsMarges[0]->isEnabled()) << "the envelope's margins are its own";
        clicEnveloppe();
        EXPECT_TRUE(f.QRVCLImprimante1->EditsMarges[0]->isEnabled());
        EXPECT_EQ(ImpParametresReleve.Destinataires, 2) << "the default: the guardians";
        auto clic = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, 9)); };
        clic(f.CheckBoxPleinePage);
        EXPECT_TRUE(ImpParametresReleve.PleinePage);
        clic(f.CheckBoxQuadrillage);
        EXPECT_TRUE(ImpParametresReleve.Quadrillage);
        EXPECT_FALSE(ImpParametresReleve.PleinePage);
        EXPECT_FALSE(f.CheckBoxPleinePage->Checked());
        clic(f.CheckBoxPleinePage);
        EXPECT_FALSE(ImpParametresReleve.Quadrillage);
        EXPECT_FALSE(f.CheckBoxQuadrillage->Checked());
        clic(f.CBDestEtablissement);
        clic(f.CBDestResponsables);
        EXPECT_EQ(ImpParametresReleve.Destinataires, 1);
        clic(f.CBDestResponsables);
        EXPECT_EQ(ImpParametresReleve.Destinataires, 7);
        clic(f.CBAppreciationAnnexe);
        f.grab().save(essai::DossierArtefacts() + "/releves-formulaire.png");
        f.Close();
    }
    ImpParametresReleve = TypeImpParametresReleve{};
    TFicheImpNotesReleve g;
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(ImpParametresReleve.Destinataires, 7);
    EXPECT_TRUE(ImpParametresReleve.PleinePage);
    EXPECT_TRUE(ImpParametresReleve.AppreciationAnnexe);
    EXPECT_TRUE(g.CBAppreciationAnnexe->Checked());
    EXPECT_TRUE(g.CBDestEtablissement->Checked());
    g.Close();
}

// ---- the print view's options ------------------------------------------------------------------

class VueImpressionReleveEcole : public essai::EcoleDesMoyennes {
protected:
    essai::GardeCrochet<OperationsReseauTables> reseau_{ReseauTables};
    essai::GardeCrochet<FichierBasePourDonnees> fichier_{FichierBaseDonnees};
    essai::ConnexionNotes connexion_;
    static inline std::string trace;
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        trace.clear();
        ReseauTables.Verrouiller = [](bool, uint8_t) {
            trace += "[" + NomCommandeEmpilee(ProfondeurPileCommandes());
            return true;
        };
        ReseauTables.Deverrouiller = [](bool) { trace += "]"; };
        FichierBaseDonnees.MarquerBaseModifiee = [] { trace += " M"; };
        Entete.FiltreImpressionServices.fill(1);
        // the supervisor, administrator in modification
        ASSERT_TRUE(connexion_.Connecter(essai::kSuperviseur));
    }
    static void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, 9)); }
};

// With the administrator in modification mode, each box by the mouse: its own byte only, the whole
// block in one command, the base marked once; the annotation radios write byte 16, clicking the
// checked one leaves it on. A new form reads the block again.
TEST_F(VueImpressionReleveEcole, UneCommandeParChangement) {
    std::array<uint8_t, 17> attendu;
    attendu.fill(1);
    {
        TFicheImpressionReleve f;
        f.resize(640, 520);
        f.show();
        QApplication::processEvents();
        for (int t = 0; t < 16; ++t) {
            trace.clear();
            Clic(f.Cases[size_t(t)]);
            attendu[size_t(OctetDeLEtiquette(t))] = 0;
            EXPECT_EQ(Entete.FiltreImpressionServices, attendu) << "tag " << t;
            EXPECT_EQ(trace, "[" + NomDeCommande(0x80060016) + " M]") << "tag " << t;
        }
        std::vector<int> octets;
        for (int t = 0; t < 16; ++t) octets.push_back(OctetDeLEtiquette(t));
        std::sort(octets.begin(), octets.end());
        for (int i = 0; i < 16; ++i) EXPECT_EQ(octets[size_t(i)], i) << "each byte has its box";
        Clic(f.RBSansAnnotation);
        EXPECT_EQ(Entete.FiltreImpressionServices[16], 0);
        Clic(f.RBAnnotation);
        Clic(f.RBAnnotation);
        EXPECT_EQ(Entete.FiltreImpressionServices[16], 1);
        f.grab().save(essai::DossierArtefacts() + "/releves-vue-impression.png");
    }
    Entete.FiltreImpressionServices[3] = 1;
    TFicheImpressionReleve g;
    EXPECT_TRUE(g.Cases[8]->Checked()) << "tag 8 is byte 3";
    EXPECT_FALSE(g.Cases[1]->Checked());
}

// The sub-view in a host: active while shown, its title asks for a class; hidden and shown again,
// a new form reads the block again.
TEST_F(VueImpressionReleveEcole, ActivationEtTitre) {
    QWidget hote;
    hote.resize(900, 600);
    hote.show();
    ActiverVueImpressionReleve(&hote);
    ASSERT_NE(FicheImpressionReleve, nullptr);
    EXPECT_TRUE(VueImpressionReleveActive);
    EXPECT_TRUE(EcranReleveAffiche);
    EXPECT_EQ(FicheImpressionReleve->PanelImpressionReleve->parentWidget(), &hote);
    EXPECT_NE(FicheImpressionReleve->PanelTitreImpression->text().indexOf(
                  win::ToQString(TraduireCle("EcnImpressionReleveSelectionnezClasse")).toHtmlEscaped()),
              -1)
        << FicheImpressionReleve->PanelTitreImpression->text().toStdString();
    EXPECT_TRUE(FicheImpressionReleve->Cases[0]->Checked());
    hote.grab().save(essai::DossierArtefacts() + "/releves-vue-impression-hote.png");
    DesactiverVueImpressionReleve();
    EXPECT_FALSE(VueImpressionReleveActive);
    EXPECT_FALSE(EcranReleveAffiche);
    Entete.FiltreImpressionServices[0] = 0;
    ActiverVueImpressionReleve(&hote);
    ASSERT_NE(FicheImpressionReleve, nullptr);
    EXPECT_FALSE(FicheImpressionReleve->Cases[0]->Checked()) << "the block read again";
    DesactiverVueImpressionReleve();
    LibererFichesOuvertes();
    EXPECT_EQ(FicheImpressionReleve, nullptr);
}

// In consultation, and for a connected teacher: shown, not changeable, the no-drop cursor.
TEST_F(VueImpressionReleveEcole, ConsultationEtProfesseur) {
    ASSERT_TRUE(essai::ConnexionNotes::DonnerProfil(p1));
    for (int cas = 0; cas < 2; ++cas) {
        // the teacher: the base's generic one, P1
        ASSERT_TRUE(cas == 0 ? connexion_.Connecter(essai::kConsultation) : connexion_.ConnecterProfesseurGenerique());
        TFicheImpressionReleve f;
        f.resize(640, 520);
        f.show();
        QApplication::processEvents();
        trace.clear();
        Clic(f.Cases[0]);
        Clic(f.RBSansAnnotation);
        EXPECT_TRUE(f.Cases[0]->Checked()) << cas;
        EXPECT_EQ(Entete.FiltreImpressionServices[0], 1) << cas;
        EXPECT_EQ(Entete.FiltreImpressionServices[16], 1) << cas;
        EXPECT_TRUE(trace.empty()) << cas << " " << trace;
        for (QGroupBox* g : {f.GroupBoxServices, f.GroupBoxSousServices, f.GroupBoxAnnotations, f.GBCoefficientZero}) {
            EXPECT_FALSE(g->isEnabled()) << cas;
            EXPECT_EQ(g->cursor().shape(), Qt::ForbiddenCursor) << cas;
        }
        EXPECT_TRUE(f.BtnImprimer->isEnabled());
        if (cas == 1) f.grab().save(essai::DossierArtefacts() + "/releves-vue-impression-professeur.png");
    }
}

} // namespace

