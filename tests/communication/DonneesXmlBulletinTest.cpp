// The report-card and transcript XML of the mails, written from the prepared card of the averages'
// small school (three trimesters; French; maths with its sub-services Ecrit and Oral; Latin): what
// the display options, the nesting of sub-services, the appraisal columns and the signatory write,
// the shape of entity and value elements, and a card without template writing nothing.
#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <functional>
#include <string>
#include <vector>

#include "communication/EcouteurSmtp.h"
#include "marks/EcoleMoyennes.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/xml/TransformationXslt.h"
#include "platform/xml/XmlDocument.h"
#include "print/device/CourrielBulletin.h"
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include "print/device/DonneesXmlBulletin.h"
#include "recordstore/Interlocuteurs.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/OrientationPourDonnees.h"
#include "GardeCrochet.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/structure/TvlPeriodes.h"

using namespace tvl;

namespace {

std::string NomNoeudXmlCarte(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

// The element children of e named nom (every element child for an empty name).
std::vector<XmlElement> FilsXmlCarte(XmlElement e, const std::string& nom = {}) {
    std::vector<XmlElement> r;
    if (!e) return r;
    for (xmlNode* n = e.Node()->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && (nom.empty() || NomNoeudXmlCarte(n) == nom)) r.emplace_back(n);
    return r;
}
XmlElement PremierXmlCarte(XmlElement e, const std::string& nom) {
    const auto f = FilsXmlCarte(e, nom);
    return f.empty() ? XmlElement() : f.front();
}
// The child Service whose Matiere reads that label.
XmlElement ServiceXmlCarte(XmlElement parent, const std::string& matiere) {
    for (XmlElement s : FilsXmlCarte(parent, "Service"))
        if (PremierXmlCarte(s, "Matiere").Attribute("L") == matiere) return s;
    return {};
}
// Every element of the tree named nom.
int CompterXmlCarte(XmlElement e, const std::string& nom) {
    int n = 0;
    for (XmlElement f : FilsXmlCarte(e)) n += (f.Name() == nom ? 1 : 0) + CompterXmlCarte(f, nom);
    return n;
}
std::vector<std::string> TextesXmlCarte(XmlElement e, const std::string& nom) {
    std::vector<std::string> r;
    for (XmlElement f : FilsXmlCarte(e, nom)) r.push_back(f.Text());
    return r;
}

class DonneesXmlBulletinEcole : public essai::EcoleDesMoyennes {
protected:
    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        if (HasFatalFailure()) return;
        BulletinsCreerParDefaut();
        ASSERT_NO_FATAL_FAILURE(Modele([](Bulletin& b) {
            b.MoyenneEleve = b.MoyenneClasse = b.Coefficients = b.MoyenneGenerale = 1;
            b.NombreRubriquesProfesseurs = 1;
            b.Professeurs[0].Affichee = 1;
            b.Professeurs[0].Libelle.Affecter("Professeurs");
        }));
        ASSERT_EQ(RecupererBulletinPeriodeDeClasse(classe, 1), 1u);
        ASSERT_TRUE(CreerAppreciation(A, classe, FR, 1, 1, "Bon trimestre."));
        // the print run's own choice until it reads the base's options
        carte.Selection.SansAppreciation = carte.Selection.SousServicesSansAppreciation = true;
    }
    void Modele(const std::function<void(Bulletin&)>& changer) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteBulletins().Table(), 1));
        Bulletin b = BulletinCourant();
        changer(b);
        ASSERT_TRUE(BulletinModifier(b));
    }
    void SousServicesMaths(bool affiches) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteServices().Table(), MA));
        Service s = ServiceCourant();
        s.AfficherSousServices = affiches ? 1 : 0;
        s.AfficherMoyennesSousServices = affiches ? 1 : 0;
        ASSERT_TRUE(ModifierService(s));
    }
    // Pupil A's card for the period, written under "Racine".
    XmlElement Ecrire(uint32_t periode) {
        Periode(periode);
        EXPECT_TRUE(PreparerBulletinEleve(carte, A, classe, true)) << carte.Motif;
        XmlElement racine = document.Root("Racine");
        EXPECT_TRUE(XmlDonneesBulletin(racine, carte));
        return racine;
    }
    TDonneesBulletin carte;
    XmlDocument document;
};

// The display options by period and template: evolution from the second trimester only, the
// previous periods' columns by their titles, booleans present only when true.
TEST_F(DonneesXmlBulletinEcole, OptionsDAffichageParPeriode) {
    ASSERT_NO_FATAL_FAILURE(Modele([](Bulletin& b) { b.Evolution = b.MoyennesPeriodesPrecedentes = b.Rang = 1; }));
    struct Cas {
        uint32_t periode;
        bool evolution;
        std::vector<std::string> periodes;
    } cas[] = {{kPeriodeT1, false, {}}, {kPeriodeT2, true, {"Moy. T1"}}, {kPeriodeT3, true, {"Moy. T1", "Moy. T2"}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.periode);
        XmlDocument d;
        Periode(c.periode);
        ASSERT_TRUE(PreparerBulletinEleve(carte, A, classe, true)) << carte.Motif;
        XmlElement r = d.Root("Racine");
        ASSERT_TRUE(XmlDonneesBulletin(r, carte));
        XmlElement p = PremierXmlCarte(r, "ParametresAffichage");
        ASSERT_TRUE(p);
        EXPECT_EQ(bool(PremierXmlCarte(p, "AvecEvolution")), c.evolution);
        EXPECT_EQ(CompterXmlCarte(r, "Evolution") > 0, c.evolution) << d.SaveToString();
        EXPECT_EQ(TextesXmlCarte(p, "IntitulePeriode"), c.periodes);
        EXPECT_EQ(PremierXmlCarte(p, "NombreMoyennesPeriodes").Text(), std::to_string(c.periodes.size()));
        EXPECT_EQ(bool(PremierXmlCarte(p, "AvecMoyennePeriode")), !c.periodes.empty());
        EXPECT_TRUE(PremierXmlCarte(p, "AvecClassementEleve"));
        EXPECT_TRUE(PremierXmlCarte(p, "AvecMoyenneGenerale"));
        EXPECT_FALSE(PremierXmlCarte(p, "AvecVolumeHoraire"));
        for (XmlElement b : FilsXmlCarte(p)) {
            if (b.Attribute("T") == "2") {
                EXPECT_EQ(b.Text(), "true") << b.Name();
            }
        }
        // each service carries one period average per column
        XmlElement francais = ServiceXmlCarte(PremierXmlCarte(r, "ListeServices"), "Francais");
        ASSERT_TRUE(francais) << d.SaveToString();
        EXPECT_EQ(FilsXmlCarte(francais, "MoyennePeriode").size(), c.periodes.size());
        EXPECT_EQ(FilsXmlCarte(PremierXmlCarte(r, "General"), "MoyennePeriode").size(), c.periodes.size());
    }
}

// Sub-services hang under their parent only when it shows its sub-subjects.
TEST_F(DonneesXmlBulletinEcole, SousServicesSousLeurParentSeulementSIlLesMontre) {
    for (bool affiches : {false, true}) {
        SCOPED_TRACE(affiches);
        ASSERT_NO_FATAL_FAILURE(SousServicesMaths(affiches));
        XmlDocument d;
        Periode(kPeriodeT1);
        ASSERT_TRUE(PreparerBulletinEleve(carte, A, classe, true)) << carte.Motif;
        XmlElement r = d.Root("Racine");
        ASSERT_TRUE(XmlDonneesBulletin(r, carte));
        XmlElement liste = PremierXmlCarte(r, "ListeServices");
        XmlElement maths = ServiceXmlCarte(liste, "Maths");
        ASSERT_TRUE(maths) << d.SaveToString();
        EXPECT_TRUE(PremierXmlCarte(maths, "AvecMatiere"));
        EXPECT_EQ(bool(PremierXmlCarte(maths, "AvecSousMatiere")), affiches);
        EXPECT_EQ(bool(ServiceXmlCarte(maths, "Ecrit")), affiches) << d.SaveToString();
        EXPECT_EQ(bool(ServiceXmlCarte(maths, "Oral")), affiches);
        // never on their own at the top
        EXPECT_FALSE(ServiceXmlCarte(liste, "Ecrit"));
        if (affiches) {
            XmlElement ecrit = ServiceXmlCarte(maths, "Ecrit");
            EXPECT_EQ(PremierXmlCarte(ecrit, "MoyenneEleve").Text(), "13,00");
            EXPECT_EQ(PremierXmlCarte(ecrit, "Coefficient").Text(), "02,00");
            EXPECT_FALSE(PremierXmlCarte(ecrit, "OrdreRegroupement")) << "a sub-service has no order of its own";
        }
    }
}

// The figures are the card's: French 13.83 (class 13.48), maths 13.33, general 16.08 for A in T1,
// worked out by hand in the averages' tests; the appraisal with its column, the entity attributes.
TEST_F(DonneesXmlBulletinEcole, ChiffresEtAppreciationsDeLaCarte) {
    XmlElement r = Ecrire(kPeriodeT1);
    XmlElement liste = PremierXmlCarte(r, "ListeServices");
    XmlElement francais = ServiceXmlCarte(liste, "Francais");
    ASSERT_TRUE(francais) << document.SaveToString();
    EXPECT_FALSE(francais.HasAttribute("L"));
    EXPECT_FALSE(francais.HasAttribute("A"));
    EXPECT_TRUE(francais.HasAttribute("N"));
    const struct {
        const char* nom;
        const char* texte;
        const char* genre;
    } valeurs[] = {{"MoyenneEleve", "13,83", "10"}, {"MoyenneClasse", "13,48", "10"}, {"Coefficient", "01,00", "10"}};
    for (const auto& v : valeurs) {
        XmlElement e = PremierXmlCarte(francais, v.nom);
        ASSERT_TRUE(e) << v.nom;
        EXPECT_EQ(e.Text(), v.texte) << v.nom;
        EXPECT_EQ(e.Attribute("T"), v.genre) << v.nom;
        ASSERT_NE(e.Node()->children, nullptr);
        EXPECT_EQ(e.Node()->children->type, XML_CDATA_SECTION_NODE) << v.nom;
    }
    EXPECT_EQ(PremierXmlCarte(ServiceXmlCarte(liste, "Maths"), "MoyenneEleve").Text(), "13,33");
    EXPECT_EQ(PremierXmlCarte(PremierXmlCarte(r, "General"), "MoyenneEleve").Text(), "16,08");
    const auto appreciations = FilsXmlCarte(francais, "Appreciation");
    ASSERT_EQ(appreciations.size(), 1u);
    EXPECT_EQ(appreciations[0].Attribute("G"), "1");
    EXPECT_EQ(appreciations[0].Attribute("L"), "Bon trimestre.");
    EXPECT_TRUE(appreciations[0].HasAttribute("N"));
    // Maths has no appraisal: the column's element is bare
    const auto sans = FilsXmlCarte(ServiceXmlCarte(liste, "Maths"), "Appreciation");
    ASSERT_EQ(sans.size(), 1u);
    EXPECT_FALSE(sans[0].HasAttribute("L"));
    EXPECT_FALSE(sans[0].HasAttribute("N"));
    const XmlElement matiere = PremierXmlCarte(francais, "Matiere");
    EXPECT_TRUE(matiere.HasAttribute("N"));
    EXPECT_EQ(PremierXmlCarte(francais, "OrdreRegroupement").Attribute("T"), "1");
}

// A column's title: the key's text, a blank and the template's title; a column titled "aucune" is
// not written. The signatory only when the template prints it.
TEST_F(DonneesXmlBulletinEcole, IntitulesDesColonnesEtSignataire) {
    const struct {
        const char* titre;
        uint8_t signataire;
        bool intitule;
    } cas[] = {{"Professeurs", 1, true}, {"aucune", 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        ASSERT_NO_FATAL_FAILURE(Modele([&](Bulletin& b) {
            b.Professeurs[0].Libelle.Affecter(c.titre);
            b.FonctionImprimee = c.signataire;
            b.FonctionSignataire.Affecter("Le Principal");
        }));
        XmlDocument d;
        Periode(kPeriodeT1);
        ASSERT_TRUE(PreparerBulletinEleve(carte, A, classe, true)) << carte.Motif;
        XmlElement r = d.Root("Racine");
        ASSERT_TRUE(XmlDonneesBulletin(r, carte));
        XmlElement p = PremierXmlCarte(r, "ParametresAffichage");
        const auto intitules = FilsXmlCarte(p, "IntituleAppreciation");
        ASSERT_EQ(intitules.size(), c.intitule ? 1u : 0u) << d.SaveToString();
        if (c.intitule) {
            EXPECT_EQ(intitules[0].Attribute("L"), win::ToQString(TraduireCle("EcnAffBulletinAppA") + " Professeurs").toUtf8().toStdString());
            EXPECT_EQ(intitules[0].Attribute("G"), "1");
        }
        EXPECT_EQ(PremierXmlCarte(p, "NombreAppreciations").Text(), "1");
        const std::vector<std::string> signataire = c.signataire ? std::vector<std::string>{"Le Principal"} : std::vector<std::string>{};
        EXPECT_EQ(TextesXmlCarte(r, "Signataire"), signataire);
    }
}

// The subject under the label the printout chooses: the long one when the print settings ask for
// it, the short one otherwise, as on the paper copy.
TEST_F(DonneesXmlBulletinEcole, LibelleDeLaMatiereCommeSurLImprime) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), francais));
    EnregistrementCourant<Matiere>(UniteMatieres().Table()).LibelleLong.Affecter("Francais langue et litterature");
    ASSERT_TRUE(StockageModifierRecord(UniteMatieres().Table()));
    for (bool longs : {false, true}) {
        SCOPED_TRACE(longs);
        XmlDocument d;
        Periode(kPeriodeT1);
        ASSERT_TRUE(PreparerBulletinEleve(carte, A, classe, true)) << carte.Motif;
        XmlElement r = d.Root("Racine");
        ASSERT_TRUE(XmlDonneesBulletin(r, carte, longs));
        XmlElement liste = PremierXmlCarte(r, "ListeServices");
        EXPECT_TRUE(ServiceXmlCarte(liste, longs ? "Francais langue et litterature" : "Francais")) << d.SaveToString();
        EXPECT_FALSE(ServiceXmlCarte(liste, longs ? "Francais" : "Francais langue et litterature"));
    }
}

// The paper card says the unjustified absences and the missed courses only inside the absences'
// line: a template that asks for them without the absences has the mail write neither.
TEST_F(DonneesXmlBulletinEcole, AbsencesNonJustifieesSeulementAvecLesAbsences) {
    for (uint8_t absences : {0, 1}) {
        SCOPED_TRACE(int(absences));
        ASSERT_NO_FATAL_FAILURE(Modele([&](Bulletin& b) {
            b.AbsencesEntete = absences;
            b.AbsencesNonJustifieesEntete = 1;
            b.CoursManquesEntete = 1;
        }));
        XmlDocument d;
        Periode(kPeriodeT1);
        ASSERT_TRUE(PreparerBulletinEleve(carte, A, classe, true)) << carte.Motif;
        XmlElement r = d.Root("Racine");
        ASSERT_TRUE(XmlDonneesBulletin(r, carte));
        XmlElement a = PremierXmlCarte(r, "ListeAbsences");
        EXPECT_EQ(bool(PremierXmlCarte(a, "NombreAbsencesInjustifiees")), absences != 0) << d.SaveToString();
        EXPECT_EQ(bool(PremierXmlCarte(a, "NombreAbsences")), absences != 0);
        if (!absences) {
            EXPECT_FALSE(PremierXmlCarte(a, "DureeCoursManques"));
        }
    }
}

// The points: each service's, and under the general line the card's total, as the paper card
// prints it, laid out by the mail's stylesheet in the points column.
TEST_F(DonneesXmlBulletinEcole, TotalDesPointsSousLaLigneGenerale) {
    ASSERT_NO_FATAL_FAILURE(Modele([](Bulletin& b) { b.PointsObtenus = 1; }));
    XmlElement r = Ecrire(kPeriodeT1);
    const std::string total = LireTotalPoints(carte);
    ASSERT_FALSE(total.empty());
    EXPECT_TRUE(PremierXmlCarte(ServiceXmlCarte(PremierXmlCarte(r, "ListeServices"), "Francais"), "NombrePointsEleve"));
    const XmlElement points = PremierXmlCarte(PremierXmlCarte(r, "General"), "NombrePointsEleve");
    ASSERT_TRUE(points) << document.SaveToString();
    EXPECT_EQ(points.Text(), total);
    std::string html;
    ASSERT_TRUE(TransformerXslt(RessourceCourriel("MAIL_BULLETIN"), document.SaveToString(), html));
    EXPECT_NE(html.find(">" + total + "</td>"), std::string::npos) << html;
}

// The general appraisals: school life first, then the council's blocks, each with its title.
TEST_F(DonneesXmlBulletinEcole, AppreciationsGeneralesVieScolaireDAbord) {
    ASSERT_NO_FATAL_FAILURE(Modele([](Bulletin& b) {
        b.Pied[0].Affichee = 1;
        b.Pied[0].Libelle.Affecter("Conseil de classe");
        b.Pied[6].Affichee = 1;
        b.Pied[6].Libelle.Affecter("Vie scolaire");
    }));
    ASSERT_TRUE(CreerAppreciation(A, classe, 0, 1, 1, "\xC9l\xE8ve s\xE9rieux."));
    XmlElement r = Ecrire(kPeriodeT1);
    const auto blocs = FilsXmlCarte(PremierXmlCarte(r, "ListeAppreciations"), "Appreciation");
    // the standard template's overall appraisal (block 3) comes after the council's
    ASSERT_EQ(blocs.size(), 3u) << document.SaveToString();
    EXPECT_EQ(blocs[2].Attribute("G"), "3");
    EXPECT_EQ(blocs[0].Attribute("G"), "7");
    EXPECT_EQ(PremierXmlCarte(blocs[0], "Intitule").Text(), "Vie scolaire");
    EXPECT_FALSE(blocs[0].HasAttribute("L"));
    EXPECT_EQ(blocs[1].Attribute("G"), "1");
    EXPECT_EQ(PremierXmlCarte(blocs[1], "Intitule").Text(), "Conseil de classe");
    EXPECT_EQ(blocs[1].Attribute("L"), "\xC3\x89l\xC3\xA8ve s\xC3\xA9rieux.") << "the card's text, in UTF-8";
}

// Guidance in the second trimester: the family's request (kind 1) and the council's opinion (kind 3)
// shown with their titles; the pupil's wish joins its labels and opinion, the parts it lacks left out.
// The certificates with the template's title and the pupil's level.
TEST_F(DonneesXmlBulletinEcole, OrientationEtAttestations) {
    essai::GardeCrochet<std::function<std::string(uint32_t)>> orientation{OrientationDonnees.LibelleOrientation};
    essai::GardeCrochet<std::function<std::string(uint32_t)>> specialite{OrientationDonnees.LibelleSpecialite};
    essai::GardeCrochet<std::function<std::string(uint32_t)>> option{OrientationDonnees.LibelleOption};
    OrientationDonnees.LibelleOrientation = [](uint32_t n) { return n == 5 ? std::string("SECONDE GT") : std::string(); };
    OrientationDonnees.LibelleSpecialite = [](uint32_t n) { return n == 6 ? std::string("Sciences") : std::string(); };
    OrientationDonnees.LibelleOption = [](uint32_t) { return std::string(); };
    ASSERT_NO_FATAL_FAILURE(Modele([](Bulletin& b) {
        for (uint8_t& o : b.Orientations) o = 1;
        b.ASSR = 1;
        b.LibelleASSR.Affecter("ASSR niveau 2");
        b.PeriodesASSR[0] = b.PeriodesASSR[1] = 0xFF;
    }));
    ASSERT_TRUE(CreerOrientationEleve(A, 1, 1, 2));
    OrientationEleve o = OrientationEleveCourante();
    o.Orientation = 5;
    o.Specialite = 6;
    o.Avis = 1;
    ASSERT_TRUE(ModifierOrientationEleve(o));
    XmlElement r = Ecrire(kPeriodeT2);
    const auto genres = FilsXmlCarte(PremierXmlCarte(r, "ListeOrientations"), "Orientation");
    ASSERT_EQ(genres.size(), 2u) << document.SaveToString();
    EXPECT_EQ(genres[0].Attribute("L"), "Demande de la famille");
    EXPECT_EQ(genres[1].Attribute("L"), "Avis du conseil de classe");
    std::string favorable;
    TexteAvisOrientation(1, favorable);
    EXPECT_EQ(TextesXmlCarte(genres[0], "Intitule"),
              std::vector<std::string>{win::Cp1252ToUtf8("SECONDE GT - Sciences - Avis " + favorable)});
    EXPECT_TRUE(FilsXmlCarte(genres[1], "Intitule").empty()) << "no opinion of the council entered";
    const auto attestations = FilsXmlCarte(PremierXmlCarte(r, "ListeAttestations"), "Attestation");
    ASSERT_EQ(attestations.size(), 1u) << document.SaveToString();
    EXPECT_EQ(attestations[0].Attribute("L"), "ASSR niveau 2");
    EXPECT_TRUE(PremierXmlCarte(attestations[0], "Intitule"));
}

// A card that could not be prepared (no template for the period) writes nothing.
TEST_F(DonneesXmlBulletinEcole, CarteSansMaquetteNEcritRien) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(0));
    Periode(kPeriodeT1);
    EXPECT_FALSE(PreparerBulletinEleve(carte, A, classe, true));
    EXPECT_EQ(carte.Motif, TraduireCle("TvlAffBulletinSansMaquette"));
    XmlElement r = document.Root("Racine");
    EXPECT_FALSE(XmlDonneesBulletin(r, carte));
    EXPECT_TRUE(FilsXmlCarte(r).empty());
}

// The transcript shown for the whole year with the year-and-periods option: the annual and period
// averages, one column per trimester, and no pupil's average; for one trimester the reverse.
TEST_F(DonneesXmlBulletinEcole, ReleveALAnneeMoyennesAnnuelleEtPeriodes) {
    essai::InstallerInterlocuteurLocal();
    struct Fin {
        ~Fin() { TGestionnaireTypesInterlocuteur::Finaliser(); }
    } fin;
    MaquettesReleveCreerParDefaut();
    ASSERT_TRUE(ModifierMaquetteReleveClasseParHandle(classe, MaquetteReleveStandard()));
    const struct {
        uint32_t periode;
        uint8_t anneeEtPeriodes;
        bool annee;
    } cas[] = {{kPeriodeAnnee, 1, true}, {kPeriodeT1, 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.periode);
        ASSERT_TRUE(StockageAllerAuRecord(UniteMaquettesReleve().Table(), MaquetteReleveStandard()));
        ASSERT_TRUE(MaquetteReleveModifierAfficheMoyennesAnneeEtPeriode(c.anneeEtPeriodes != 0));
        ASSERT_TRUE(MaquetteReleveModifierAfficherMoyenneDevoirs(true));
        ASSERT_TRUE(MaquetteReleveModifierAfficherAppreciationPiedDeReleve(true));
        Periode(c.periode);
        ContexteReleve x;
        CalculerReleveEleve(x, classe, A, ContexteCalculAffiche());
        XmlDocument d;
        XmlElement r = d.Root("Racine");
        ASSERT_TRUE(XmlDonneesReleve(r, x));
        XmlElement p = PremierXmlCarte(r, "ParametresAffichage");
        EXPECT_EQ(bool(PremierXmlCarte(p, "AvecMoyenneAnnuelle")), c.annee) << d.SaveToString();
        EXPECT_EQ(bool(PremierXmlCarte(p, "AvecMoyennePeriode")), c.annee);
        EXPECT_EQ(bool(PremierXmlCarte(p, "AvecMoyenneEleve")), !c.annee);
        const std::vector<std::string> colonnes = c.annee ? std::vector<std::string>{"Moy. T1", "Moy. T2", "Moy. T3"}
                                                          : std::vector<std::string>{};
        EXPECT_EQ(TextesXmlCarte(p, "IntitulePeriode"), colonnes);
        XmlElement francais = ServiceXmlCarte(PremierXmlCarte(r, "ListeServices"), "Francais");
        ASSERT_TRUE(francais) << d.SaveToString();
        EXPECT_EQ(FilsXmlCarte(francais, "MoyennePeriode").size(), c.annee ? 3u : 0u);
        EXPECT_EQ(bool(PremierXmlCarte(francais, "MoyenneAnnuelle")), c.annee);
        EXPECT_EQ(bool(PremierXmlCarte(francais, "MoyenneEleve")), !c.annee);
        if (!c.annee) {
            EXPECT_EQ(PremierXmlCarte(francais, "MoyenneEleve").Text(), "13,83");
        }
        // every test of the pupil in the period, with its mark, date and scale
        const auto devoirs = FilsXmlCarte(francais, "Devoir");
        EXPECT_FALSE(devoirs.empty());
        for (XmlElement dv : devoirs) {
            EXPECT_TRUE(PremierXmlCarte(dv, "Note")) << d.SaveToString();
            EXPECT_TRUE(dv.HasAttribute("P"));
        }
        // the transcript's stylesheet lays out what was written: the year's columns by their titles
        std::string html;
        ASSERT_TRUE(TransformerXslt(RessourceCourriel("MAIL_RELEVE"), d.SaveToString(false), html));
        QFile f(QString::fromStdString(test::DossierArtefacts() + "/courriel-releve-xml-" + (c.annee ? "annee" : "t1") + ".html"));
        if (f.open(QIODevice::WriteOnly)) f.write(html.data(), qint64(html.size()));
        {
            QTextDocument rendu;
            rendu.setHtml(QString::fromLatin1(html.data(), qsizetype(html.size())));
            rendu.setTextWidth(900);
            QImage image(900, int(rendu.size().height()) + 10, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter peintre(&image);
            rendu.drawContents(&peintre);
            peintre.end();
            image.save(QString::fromStdString(test::DossierArtefacts() + "/courriel-releve-xml-" + (c.annee ? "annee" : "t1") + ".png"));
        }
        EXPECT_EQ(html.find(">Moy. T3</th>") != std::string::npos, c.annee) << html;
        EXPECT_NE(html.find("Francais"), std::string::npos);
        // the scale shown only when not 20, the coefficient only when not 1, written "01,00" or not
        EXPECT_NE(html.find("02,00-/40"), std::string::npos) << html;
        EXPECT_EQ(html.find(">01,00<"), std::string::npos) << html;
        XmlElement generale = PremierXmlCarte(PremierXmlCarte(r, "ListeAppreciations"), "AppreciationGenerale");
        ASSERT_TRUE(generale);
        EXPECT_EQ(PremierXmlCarte(generale, "Intitule").Text(),
                  win::ToQString(TraduireCle("TvlHttpDonneesPageAppreciationGenerale")).toUtf8().toStdString());
    }
}

// The mail run on a class without template for the period: no mail goes out, and the run's end
// message names the pupil with the reason, under the mails not sent.
TEST_F(DonneesXmlBulletinEcole, SansMaquetteAucunCourrielEtLEleveNomme) {
    Responsables famille;
    ResponsablesInitialiserEnregistrement(famille);
    famille.R[0].Nom.Affecter("PARENT");
    famille.R[0].Email.Affecter("parent@exemple.example");
    famille.R[0].AutorisationEmail = 1;
    famille.R[0].DestinataireBulletin = 1;
    ASSERT_TRUE(CreerResponsables(famille));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("SANSMAQUETTE");
    e.Responsables = NumeroCourant(UniteResponsables());
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t E = NumeroCourant(UniteEleves());
    ASSERT_TRUE(CreerRelationClasseEleve(classe, E, 45900, 46200));
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 1));
    ASSERT_TRUE(ModifierBulletinRelationPeriodeClasse(0));
    Periode(kPeriodeT1);
    ParamImpBulletinParDefaut();
    ParamImpBulletin.JoindreBulletinClasse = ParamImpBulletin.ReleveAvecBulletin = ParamImpBulletin.ServicesSansNote = 0;
    ParamImpBulletin.Destinataires = kBulletinResponsables;
    struct Remise {
        TProcFenetrePatienter fenetre = ProcExecuterAvecFenetrePatienter;
        ~Remise() {
            ProcExecuterAvecFenetrePatienter = fenetre;
            DestinationDessin().SetSurEmail(false);
            essai::EffacerReglagesCourrier();
            ParamImpBulletinParDefaut();
        }
    } remise;
    ProcExecuterAvecFenetrePatienter = [](const std::string&, const std::function<void()>& f, bool, bool) { f(); };
    test::ImprimantesEssai imprimantes;
    test::MessagesScriptes messages;
    essai::EcouteurSmtp ecouteur("accepte");
    ASSERT_GT(ecouteur.port, 0);
    essai::ReglerCourrierLocal(ecouteur.port);
    VyxPrinter().SetPrinterIndex(0);
    DestinationDessin().SetSurImprimante(true);
    DestinationDessin().SetSurEmail(true);
    DemandeImpressionBulletins demande;
    demande.Selection.GenreRessource = kRessourceClasses;
    demande.Selection.Classes = {classe};
    demande.Selection.Eleves = {E};
    ExecuterImpressionBulletins(demande);
    EXPECT_EQ(ecouteur.Recus().size(), 0);
    EXPECT_EQ(BilanBulletins.CourrielsEnvoyes, 0);
    ASSERT_EQ(BilanBulletins.CourrielsOmis.size(), 1u);
    EXPECT_NE(BilanBulletins.CourrielsOmis[0].find("SANSMAQUETTE"), std::string::npos) << BilanBulletins.CourrielsOmis[0];
    EXPECT_NE(BilanBulletins.CourrielsOmis[0].find(TraduireCle("TvlAffBulletinSansMaquette")), std::string::npos);
    EXPECT_TRUE(BilanBulletins.CopiesOmises.empty()) << "the guardian takes it by mail only";
    ASSERT_EQ(messages.Textes.size(), 1u);
    EXPECT_EQ(messages.Textes[0].rfind(TraduireCle("TvlPrBulCourrielsNonEnvoyes"), 0), 0u) << messages.Textes[0];
    EXPECT_NE(messages.Textes[0].find("SANSMAQUETTE"), std::string::npos);
}

} // namespace
