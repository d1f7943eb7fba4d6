// The report-card and transcript e-mail bodies from a small "Racine" document, compared with their
// snapshots (tests/data/print/), the identity block, the exceptions, the colour and the silent tick.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "ImpressionEssai.h"
#include "controls/NotesPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/xml/TransformationXslt.h"
#include "print/NotesPourImpression.h"
#include "print/device/CourrielBulletin.h"
#include "tables/EssaiTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {
namespace {

// Holds the test base for the length of a test. Declared at the top, it is undone by its
// destructor even when an ASSERT leaves the test early.
struct Remise {
    Remise() {
        essai::PreparerBase();
        for (TUniteTable* u : {&UniteEleves(), &UniteClasses(), &UniteRelationsClasseEleve(), &UniteRegimesEleve()})
            u->DefinirTable();
        ClassesCreerParDefaut();
    }
    ~Remise() {
        // The hooks are globals: left set, the lambdas of one test would still answer in the next.
        NotesEcrans = {};
        NotesImpression = {};
        essai::RendreBase();
    }
};

// A pupil of the tables, current, in a class made current; the regime by its label, none when empty.
void EleveCourantDansClasse(const std::string& nom, const std::string& prenom, const std::string& classe, uint8_t sexe,
                            double naissance, const std::string& numero, bool redoublant, const std::string& regime) {
    // Stays 0 when the label is empty, so the pupil is stored with no regime.
    uint32_t r = 0;
    if (!regime.empty()) {
        ASSERT_TRUE(CreerRegimeEleve(regime, 1));
        // The number is read right after the creation, while the new regime is still the current
        // record.
        r = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
    }
    ASSERT_TRUE(CreerClasse(classe));
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter(nom);
    e.Prenom.Affecter(prenom);
    e.Sexe = sexe;
    e.DateNaissance = naissance;
    e.NumeroNational.Affecter(numero);
    e.AnneeCourante.Redoublant = redoublant ? 1 : 0;
    e.AnneeCourante.Regime = r;
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
}

// Returns the new child, so calls can be nested or more attributes added. Without text the element
// stays empty, which is enough for the Avec... display flags.
XmlElement Fils(XmlElement e, const std::string& nom, const std::string& texte = {}) {
    XmlElement f = e.AddChild(nom);
    if (!texte.empty()) f.SetText(texte);
    return f;
}
// Same as Fils, but the text goes into the attribute L instead of the element's content.
XmlElement Nomme(XmlElement e, const std::string& nom, const std::string& l) {
    XmlElement f = e.AddChild(nom);
    f.SetAttribute("L", l);
    return f;
}

// Two groups of services, one service with two sub-services, a general line and the boxes.
bool DonneesBulletin(XmlElement r, const TPeriodeImprimee&) {
    XmlElement p = Fils(r, "ParametresAffichage");
    // The presence of an element switches a column on. No flag is given for the rank, and the test
    // checks that no Rang column appears.
    for (const char* s : {"AvecCoefficient", "AvecEvolution", "AvecMoyenneEleve", "AvecMoyenneClasse", "AvecMoyenneGenerale"})
        Fils(p, s);
    Fils(p, "IntitulePeriode", "T1");
    Nomme(p, "IntituleAppreciation", "Appréciations");
    XmlElement l = Fils(r, "ListeServices");
    // The parent decides the level: under the list it is a service, under another service a
    // sub-service. Sub-services are given 0 for both orders, and the test expects them sorted by
    // name.
    auto service = [&](XmlElement parent, const char* matiere, const char* prof, int groupe, int ordre, const char* moy, int g) {
        XmlElement s = Fils(parent, "Service");
        Nomme(s, "Matiere", matiere);
        Nomme(s, "Professeur", prof);
        Fils(s, "OrdreRegroupement", std::to_string(groupe));
        Fils(s, "OrdreDansRegroupement", std::to_string(ordre));
        Fils(s, "Coefficient", "2");
        Fils(s, "MoyenneEleve", moy);
        Fils(s, "MoyenneClasse", "11,50");
        Fils(s, "MoyennePeriode", "10,00");
        Nomme(s, "Evolution", "").SetAttribute("G", std::to_string(g));
        return s;
    };
    // Added first although its group is 2, while FRANCAIS comes last with group 1: the body can
    // only show FRANCAIS first by sorting on OrdreRegroupement.
    XmlElement sc = service(l, "SCIENCES", "M. CURIE", 2, 1, "14,00", 1);
    Nomme(sc, "SurMatiere", "POLE SCIENCES");
    Nomme(sc, "Appreciation", "Bon trimestre");
    // PHYSIQUE goes in before CHIMIE, the reverse of the order expected in the body.
    service(sc, "PHYSIQUE", "M. CURIE", 0, 0, "15,00", 2);
    service(sc, "CHIMIE", "Mme LAVOISIER", 0, 0, "13,00", 3);
    Nomme(service(l, "FRANCAIS", "Mme HUGO", 1, 1, "12,50", 3), "Appreciation", "Des efforts");
    XmlElement g = Fils(r, "General");
    Fils(g, "MoyenneEleve", "13,10");
    Fils(g, "MoyenneClasse", "11,80");
    XmlElement a = Fils(r, "ListeAbsences");
    // Three cases for the counts: 3 is printed as a number, 0 becomes "Aucun retard", and the
    // punishments, absent from the data, must give no line at all.
    Fils(a, "NombreAbsences", "3");
    Fils(a, "NombreRetards", "0");
    XmlElement ap = Fils(Fils(r, "ListeAppreciations"), "Appreciation");
    ap.SetAttribute("L", "Ensemble satisfaisant");
    Fils(ap, "Intitule", "Conseil de classe");
    Fils(r, "Signataire", "Le Principal");
    return true;
}

bool DonneesReleve(XmlElement r, const TPeriodeImprimee&) {
    XmlElement p = Fils(r, "ParametresAffichage");
    Fils(p, "AvecMoyenneEleve");
    Fils(p, "AvecMoyenneClasse");
    XmlElement l = Fils(r, "ListeServices");
    XmlElement s = Fils(l, "Service");
    Nomme(s, "Matiere", "MATHS");
    Nomme(s, "Professeur", "M. EULER");
    Fils(s, "MoyenneEleve", "15,50");
    Fils(s, "MoyenneClasse", "12,00");
    // A null coefficient or scale leaves its element out altogether. The date is built with a
    // leading zero, so the position must stay between 1 and 9.
    auto devoir = [](XmlElement s, int pos, const char* note, const char* coef, const char* bareme) {
        XmlElement d = Fils(s, "Devoir");
        d.SetAttribute("P", std::to_string(pos));
        Fils(d, "Date", "0" + std::to_string(pos) + "/10");
        Fils(d, "Note", note);
        if (coef) Fils(d, "Coefficient", coef);
        if (bareme) Fils(d, "Bareme", bareme);
    };
    // Position 2 is added before position 1 to prove the sort. This mark must show "2,00-/10",
    // while the next one has the ordinary 1,00 and 20,00, which stay hidden.
    devoir(s, 2, "16", "2,00", "10,00");
    devoir(s, 1, "15", "1,00", "20,00");
    XmlElement h = Fils(l, "Service");
    // Only the sub-services have a teacher, an average and marks here. The appraisal is expected
    // to span 2 lines, against 3 in the report card, where the parent service has its own figures.
    Nomme(h, "Matiere", "HISTOIRE-GEO");
    Nomme(h, "Appreciation", "Travail régulier");
    for (const char* m : {"HISTOIRE", "GEOGRAPHIE"}) {
        XmlElement ss = Fils(h, "Service");
        Nomme(ss, "Matiere", m);
        Nomme(ss, "Professeur", "Mme BRAUDEL");
        Fils(ss, "MoyenneEleve", "11,00");
        devoir(ss, 1, "11", nullptr, nullptr);
    }
    XmlElement a = Fils(r, "ListeAbsences");
    Fils(a, "NombreAbsences", "0");
    Fils(a, "NombreSanctions", "1");
    return true;
}

// Compares with the snapshot under tests/data/print/; TVL_SNAPSHOTS=1 rewrites it.
void ComparerInstantane(const std::string& html, const std::string& nom) {
    const QString chemin = QString(TVL_SOURCE_DIR) + "/tests/data/print/" + QString::fromStdString(nom);
    {
        // The copy is written before any comparison, so the body can be looked at when the test
        // fails. Failing to open it is ignored, as it decides nothing.
        QFile copie(QString::fromStdString(test::DossierArtefacts() + "/" + nom));
        if (copie.open(QIODevice::WriteOnly)) copie.write(html.data(), static_cast<qint64>(html.size()));
    }
    // Only the presence of the variable counts: even TVL_SNAPSHOTS=0 rewrites the snapshot.
    if (qEnvironmentVariableIsSet("TVL_SNAPSHOTS")) {
        // This inner QFile closes at the end of the block, which flushes it before the same path
        // is read back below.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.data(), static_cast<qint64>(html.size()));
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
    // Both files are opened without text mode, so the comparison is byte for byte, line endings
    // included.
    EXPECT_EQ(html, f.readAll().toStdString());
}

TEST(Courriel, BulletinEtReleveDepuisUnDocumentRacine) {
    Remise remise;
    EleveCourantDansClasse("DUPONT", "Marie", "3A", 1, 39083 /* 01/01/2007 */, "123456789AB", false, "");
    NotesEcrans.IdentiteBulletin = [] { return std::array<bool, 4>{true, true, false, false}; };
    // Kind 2 with number 1 is the period that the subject must name with the label
    // TvlPrUtlTrimestre1.
    NotesImpression.Periode = [] {
        TPeriodeImprimee p;
        p.Genre = 2;
        p.Numero = 1;
        return p;
    };
    NotesEcrans.LibelleAnneeScolaire = [] { return std::string("2026-2027"); };

    TCourrielHtml c;
    // A leftover body, to prove that the preparation replaces the list: one body must remain, not
    // two.
    c.Corps = {"ancien corps"};
    ASSERT_TRUE(PreparerCourrielBulletin(c, "Bonjour,", DonneesBulletin));
    ASSERT_EQ(c.Corps.size(), 1u);
    const std::string& b = c.Corps[0];
    // Accents are expected as single bytes. The literal is cut after \xE9 because a hexadecimal
    // escape would also take in the "e" that follows.
    EXPECT_EQ(c.Sujet, "Bulletin du " + TraduireCle("TvlPrUtlTrimestre1") + " de Marie DUPONT - Ann\xE9" "e 2026-2027");
    EXPECT_EQ(b.find("<?xml"), std::string::npos);
    // Groups in their order, the group line before its first service, sub-services sorted by name.
    const size_t francais = b.find("FRANCAIS"), pole = b.find("POLE SCIENCES"), chimie = b.find("CHIMIE"),
                 physique = b.find("PHYSIQUE");
    EXPECT_LT(francais, pole);
    EXPECT_LT(pole, chimie);
    EXPECT_LT(chimie, physique);
    EXPECT_NE(b.find(">Mati\xE8res</th>"), std::string::npos);
    EXPECT_NE(b.find(">Coef.</th>"), std::string::npos);
    EXPECT_EQ(b.find(">Rang</th>"), std::string::npos);
    EXPECT_NE(b.find("color: blue"), std::string::npos);
    EXPECT_NE(b.find("Moyenne g\xE9n\xE9rale"), std::string::npos);
    EXPECT_NE(b.find("Absences (demi-journ\xE9" "es) : 3"), std::string::npos) << "counted in half-days, as on paper";
    EXPECT_NE(b.find("Aucun retard"), std::string::npos);
    EXPECT_EQ(b.find("Punitions"), std::string::npos);
    EXPECT_NE(b.find("N\xE9" "e le 01/01/2007"), std::string::npos);
    // The appraisal of the service with sub-services spans its three lines.
    EXPECT_NE(b.find("rowspan=\"3\">Bon trimestre"), std::string::npos);
    // The appraisal column's title and the signatory are read from the data.
    EXPECT_NE(b.find(">Appr\xE9" "ciations</th>"), std::string::npos) << b;
    EXPECT_NE(b.find("Le Principal"), std::string::npos);
    ComparerInstantane(b, "courriel-bulletin.html");

    // The same object is filled again, so the reference b must not be used for the report card
    // past this call.
    ASSERT_TRUE(PreparerCourrielReleve(c, "Bonjour,", DonneesReleve, {}));
    const std::string& r = c.Corps[0];
    // Seven bytes hold "Relevé " only if the accented letter takes a single byte.
    EXPECT_EQ(c.Sujet.substr(0, 7), "Relev\xE9 ");
    EXPECT_NE(r.find("colspan=\"2\">Devoirs"), std::string::npos);
    // Marks sorted by position; the coefficient and the scale shown only when not 1,00 and 20,00.
    EXPECT_LT(r.find(">15<"), r.find(">16<"));
    // The coefficient is part of the searched text because the marks' dates, 01/10 and 02/10, also
    // contain "/10".
    EXPECT_NE(r.find("2,00-/10"), std::string::npos);
    EXPECT_EQ(r.find("/20"), std::string::npos);
    EXPECT_NE(r.find("Aucune absence"), std::string::npos);
    EXPECT_NE(r.find("Sanctions : 1"), std::string::npos);
    EXPECT_NE(r.find("rowspan=\"2\">Travail r\xE9gulier"), std::string::npos);
    ComparerInstantane(r, "courriel-releve.html");
}

TEST(Courriel, LaFeuilleNePeutNiLireNiEcrireDeFichier) {
    const std::string lire =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><x><xsl:copy-of select=\"document('/etc/hostname')\"/></x></xsl:template></xsl:stylesheet>";
    std::string sortie;
    // A sheet that calls document() on a file must make the whole transformation fail, not just
    // give an empty copy.
    EXPECT_FALSE(TransformerXslt(lire, "<Racine/>", sortie));
    const std::string ecrire =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
        "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">"
        "<xsl:template match=\"/\"><exsl:document href=\"" + test::DossierArtefacts() + "/xslt-ecrit.txt\">x</exsl:document>"
        "</xsl:template></xsl:stylesheet>";
    // A file left by an earlier run would make the check below fail wrongly.
    QFile::remove(QString::fromStdString(test::DossierArtefacts() + "/xslt-ecrit.txt"));
    // The result is not tested: the transformation may succeed or fail, as long as no file
    // appears.
    TransformerXslt(ecrire, "<Racine/>", sortie);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(test::DossierArtefacts() + "/xslt-ecrit.txt")));
    EXPECT_FALSE(TransformerXslt("<pas une feuille", "<Racine/>", sortie));
    // The counterpart of the refusals: a real sheet passes, even on an empty document, so the
    // failures above come from the sheets themselves.
    EXPECT_TRUE(TransformerXslt(RessourceCourriel("MAIL_RELEVE"), "<Racine/>", sortie));
}

TEST(Courriel, BlocIdentiteExceptionsCouleurEtCaseSilencieuse) {
    Remise remise;
    // Birth date 0 and an empty national number stand for missing data; the pupil repeats the year
    // and has a regime.
    EleveCourantDansClasse("MARTIN", "Paul", "4B", 0, 0, "", true, "Demi-pensionnaire");
    std::string t;
    // With every option off, only the line with the name and class remains.
    BlocIdentiteEleve(false, false, false, false, t);
    EXPECT_EQ(t, "Paul MARTIN - " + TraduireCle("TvlPrBulClasse") + " : 4B\r\n");
    // The text starts afresh instead of being added to the previous one. With no birth date, the
    // label is still written, followed by a space and nothing else.
    BlocIdentiteEleve(true, false, true, true, t);
    EXPECT_EQ(t, "Paul MARTIN - " + TraduireCle("TvlPrBulClasse") + " : 4B\r\n" + TraduireCle("TvlPrBulNeLe") + " \r\n" +
                     TraduireCle("TvlPrBulRedoublant") + "\r\nDemi-pensionnaire\r\n");

    try {
        throw EExceptionImpressionInterruption("interrompue");
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_STREQ(e.what(), "interrompue");
    }

    const struct {
        vcl::TColor c;
        const char* html;
    } couleurs[] = {{0x0000FF, "#FF0000"}, {0xFF0000, "#0000FF"}, {0x57F034, "#34F057"}, {0, "#000000"}};
    for (const auto& c : couleurs) {
        CouleurEnTexteHtml(c.c, t);
        EXPECT_EQ(t, c.html);
    }

    vcl::TCheckBox boite;
    int ouvertures = 0;
    // Counts the calls to the handler, to tell a silent tick from a real click.
    boite.OnClick = [&](vcl::TObject*) { ++ouvertures; };
    CocherSansEvenement(&boite, true);
    EXPECT_TRUE(boite.Checked());
    EXPECT_EQ(ouvertures, 0);
    // The handler is back: a user's click still reaches it.
    boite.show();
    QTest::mouseClick(&boite, Qt::LeftButton);
    // One call in all: none from the silent tick, one from the click.
    EXPECT_EQ(ouvertures, 1);
}

} // namespace
} // namespace tvl
