// The pupils' identity sheets on a small base: the meals and children texts as tables of cases, the
// of-age rule on both sides of the 18th birthday, the previous-year block moved to a new page under a
// repeated header, the guardians' login as the lists show it, and three pupils previewed to PDF and
// read back one sheet a page.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/Ecran.h"
#include "BaseImpressionEssai.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/sheets/EcnImpRessourceClasseIdent.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "people/pupils/ColonnesEleve.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {
namespace fiche_eleve {

// Program texts are in the ANSI code page, while this file's accented literals and the text read
// back from the PDF are UTF-8. Converting the program's side makes the two comparable.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// The meals bytes work as bits: 1 is the midday meal, 2 the evening meal, 3 both. The first
// argument holds what the regime offers, the seven bytes what the pupil takes, and the list of
// open days decides which of those bytes count.
TEST(TextesFicheEleve, Repas) {
    const std::string midi = TraduireCle("EcnImpRessourceClasseIdentRepasMidi"), repas = TraduireCle("EcnImpRessourceClasseIdentRepas");
    // The day names come from real dates, 28, 29 and 31 December 2026 being a Monday, a Tuesday
    // and a Thursday. They are formatted by the program, so the expected text follows its language
    // instead of fixed names.
    const std::string lundi = FormaterDateHeure("dddd", EncoderDate(2026, 12, 28)), mardi = FormaterDateHeure("dddd", EncoderDate(2026, 12, 29)),
                      jeudi = FormaterDateHeure("dddd", EncoderDate(2026, 12, 31));
    const std::string tous = TraduireCle("EcnImpRessourceClasseIdentTousLesJours");
    // Monday to Friday open (2 Monday … 6 Friday); the meals bytes 0 Monday … 6 Sunday
    const std::vector<int32_t> semaine{2, 3, 4, 5, 6};
    struct Cas {
        const char* quoi;
        uint8_t offerts;
        uint8_t jours[7];
        std::string attendu;
    };
    // Saturday and Sunday are outside the open week, so five bytes set are enough for "every day",
    // and a pupil with meals on those two days alone gets the "no meal" text. In the fourth case
    // the bytes 3, 1, 0, 2, 0 give Monday (M, S), Tuesday (M) and Thursday (S), with Wednesday and
    // Friday left out. The last case shows that the regime comes first: offering 0 gives an empty
    // text, not "no meal", whatever the bytes say.
    const Cas cas[] = {
        {"half board every school day, not on closed days", 1, {1, 1, 1, 1, 1, 0, 0}, midi + " " + tous},
        {"boarder every meal every day", 3, {3, 3, 3, 3, 3, 0, 0},
         repas + " " + TraduireCle("EcnImpRessourceClasseIdentMidiEtSoir") + " " + tous},
        {"no meal at all", 3, {0, 0, 0, 0, 0, 3, 3}, TraduireCle("EcnImpRessourceClasseIdentAucunRepas")},
        {"boarder some days, one evening alone", 3, {3, 1, 0, 2, 0, 0, 0}, repas + " : " + lundi + " (M, S), " + mardi + " (M), " + jeudi + " (S)"},
        {"half board some days: no letters", 1, {1, 0, 0, 0, 0, 0, 0}, midi + " : " + lundi},
        {"a regime without meals: no text", 0, {3, 3, 3, 3, 3, 3, 3}, ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteRepasFicheEleve(c.offerts, c.jours, semaine), c.attendu) << c.quoi;
}

// The three counts are the dependent children, those in secondary education and those in this
// school. A count of zero drops its clause, two clauses are joined by "et", and each clause agrees
// with its own number: 3, 0, 1 gives "3 enfants" but "1 scolarisé".
TEST(TextesFicheEleve, EnfantsACharge) {
    struct Cas {
        int32_t n, s, t;
        const char* attendu;
    };
    for (const Cas c : {Cas{0, 0, 0, "Aucun"}, Cas{1, 0, 0, "1 enfant à charge"}, Cas{3, 2, 0, "3 enfants à charge dont 2 scolarisés dans le second degré"},
                        Cas{3, 0, 1, "3 enfants à charge dont 1 scolarisé dans l'établissement"},
                        Cas{4, 1, 2, "4 enfants à charge dont 1 scolarisé dans le second degré et 2 scolarisés dans l'établissement"}})
        EXPECT_EQ(Utf8(TexteEnfantsFicheEleve(c.n, c.s, c.t)), c.attendu);
}

// Born 15 June 2008: 18 on 15 June 2026, 6574 days later (four leap days between). A count of "more
// than 6575 days" would keep him a minor on his birthday and the day after.
TEST(TextesFicheEleve, MajoriteAuDixHuitiemeAnniversaire) {
    const double naissance = EncoderDate(2008, 6, 15);
    const std::string majeur = TraduireCle("EcnImpRessourceClasseIdentMajeur"), mineur = TraduireCle("EcnImpRessourceClasseIdentMineur");
    struct Cas {
        const char* quoi;
        // A date and time as one number: whole days, with the time of day as the fraction.
        double maintenant;
        std::string etat;
    };
    // Adding 0.99 gives about 23:45 on the eve, which must still count as the 14th: rounding the
    // time up to the next day would make him of age too early.
    const Cas cas[] = {
        {"the day before, late evening", EncoderDate(2026, 6, 14) + 0.99, mineur},
        {"the birthday, at midnight", EncoderDate(2026, 6, 15), majeur},
        {"the day after (6575 days: a minor by the day count)", EncoderDate(2026, 6, 16), majeur},
    };
    for (const Cas& c : cas) EXPECT_EQ(TexteNaissanceFicheEleve(naissance, c.maintenant), DateEnTexteCourt(naissance) + "  " + c.etat) << c.quoi;
    // A birth date of 0 stands for none, so neither a date nor an age state is written.
    EXPECT_EQ(TexteNaissanceFicheEleve(0, EncoderDate(2026, 6, 15)), "") << "no birth date, an empty cell";
}

// A base with one teacher, one class and three pupils. The first two share a record with two
// guardians; the third has a record marked as having a single guardian. The tests refer to the
// pupils by their position in eleves, so the order of creation matters.
class ImpFicheEleve : public ::essai::BaseImpressionVide {
protected:
    uint32_t classe = 0, responsables = 0, unique = 0, martin = 0;
    std::vector<uint32_t> eleves;

    void SetUp() override {
        BaseImpressionVide::SetUp();
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        // The creation functions leave the new record current, and its number is read from there.
        // It has to be read before anything else moves the current record of that table; the same
        // holds for each creation below.
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
        // This regime, with the daily byte 1 set further down for all seven days, produces the
        // "midday, every day" text that the PDF test looks for.
        ASSERT_TRUE(CreerRegimeEleve("DP CANTINE", 1));
        const uint32_t demiPension = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
        // Value-initialised, so every field not filled in here starts at zero or empty.
        Responsables r{};
        r.R[0].Nom.Affecter("DUPONT");
        r.R[0].Prenoms.Affecter("Anne");
        r.R[0].TelPortable.Affecter("0611223344");
        r.R[0].AutorisationSMS = 1;
        // The record holds the login in coded form, whereas the tests look for the clear one,
        // "ADUPONT": building the sheet therefore includes decoding it.
        r.R[0].LoginCrypte.Affecter(TLogin::Coder("ADUPONT", ""));
        r.R[1].Nom.Affecter("DURAND");
        r.R[1].Prenoms.Affecter("Marc");
        r.R[1].LoginCrypte.Affecter(TLogin::Coder("MDURAND", ""));
        r.NbEnfantsACharge = 2;
        ASSERT_TRUE(CreerResponsables(r));
        responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
        // one guardian printed although the second has a name
        Responsables u{};
        u.R[0].Nom.Affecter("MARTIN");
        u.R[0].ResponsableUnique = 1;
        u.R[0].LoginCrypte.Affecter(TLogin::Coder("CMARTIN", ""));
        u.R[1].Nom.Affecter("AUTRE");
        // This login is given to no other guardian, so finding it on a printed page can only mean
        // that the second guardian was printed.
        u.R[1].LoginCrypte.Affecter(TLogin::Coder("XAUTRE", ""));
        ASSERT_TRUE(CreerResponsables(u));
        unique = StockageNumeroRecordCourant(UniteResponsables().Table());
        struct Nouveau {
            const char* nom;
            const char* prenom;
            double naissance;
        };
        // The birth dates settle who is of age on the printed sheets: Alice, born in 2000, is,
        // while Bruno and Chloe turn 18 in 2032 and 2031.
        for (const Nouveau n : {Nouveau{"DUPONT", "Alice", EncoderDate(2000, 3, 1)}, Nouveau{"DUPONT", "Bruno", EncoderDate(2014, 9, 9)},
                                Nouveau{"MARTIN", "Chloe", EncoderDate(2013, 1, 5)}}) {
            ASSERT_TRUE(CreerEleve(n.nom, n.prenom, classe, n.naissance));
            // Added to the list before the fields are written, because the choice of guardians
            // below depends on the list's size: 1 and 2 take the shared record, 3 the
            // single-guardian one.
            eleves.push_back(StockageNumeroRecordCourant(UniteEleves().Table()));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::Adresse1, "3 rue des Lilas"));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::Regime, demiPension));
            ASSERT_TRUE(ModifierChampEleve(ChampEleve::Responsables, eleves.size() < 3 ? responsables : unique));
            for (int jour = 0; jour < 7; ++jour) ASSERT_TRUE(ModifierRegimeQuotidienEleve(1, jour));
        }
    }

    // Builds one pupil's sheet in an empty list, for pages of parPage rows and at the present
    // time. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    static TLignesFicheEleve Fiche(uint32_t eleve, const OptionsFicheEleve& o, uint32_t parPage) {
        TLignesFicheEleve f;
        EXPECT_TRUE(AjouterFicheEleve(f, eleve, o, parPage, Maintenant()));
        return f;
    }
    // Index of the first row with this type and block. When there is none it returns the number of
    // rows, so a caller must compare the result with that size before indexing; equality is also
    // how a test proves that a block is absent.
    static size_t Premiere(const TLignesFicheEleve& f, uint8_t type, uint8_t bloc) {
        for (size_t i = 0; i < f.Lignes.size(); ++i)
            if (f.Lignes[i].Type == type && f.Lignes[i].Bloc == bloc) return i;
        return f.Lignes.size();
    }
    // Looks for the label row whose first column is colA and returns the row right after it, the
    // one with the values. The loop stops one row before the end so that this next row exists;
    // null means the label was not found.
    static const LigneFicheEleve* Libelle(const TLignesFicheEleve& f, const std::string& colA) {
        for (size_t i = 0; i + 1 < f.Lignes.size(); ++i)
            if (f.Lignes[i].Type == kFicheEleveLibelles && f.Lignes[i].ColA.Texte() == colA) return &f.Lignes[i + 1];
        return nullptr;
    }
};

// With 6 rows left the previous-year block starts the next page under a repeated header; with 7
// it stays where it is.
TEST_F(ImpFicheEleve, AnneePrecedenteALaPageSuivante) {
    OptionsFicheEleve sans;
    sans.AnneePrecedente = false;
    sans.Entreprise = false;
    // Pages of 1000 rows leave no reason for a page break, so this is the plain length of the
    // sheet without the block, and also the index where the block's title falls when it is not
    // moved.
    const size_t avant = Fiche(eleves[0], sans, 1000).Lignes.size();
    OptionsFicheEleve avec = sans;
    avec.AnneePrecedente = true;
    struct Cas {
        uint32_t restantes;
        bool deplace;
    };
    for (const Cas c : {Cas{6, true}, Cas{7, false}, Cas{30, false}}) {
        // Sets the page height so that exactly c.restantes rows remain once the earlier blocks are
        // placed.
        const uint32_t parPage = uint32_t(avant) + c.restantes;
        const TLignesFicheEleve f = Fiche(eleves[0], avec, parPage);
        const size_t titre = Premiere(f, kFicheEleveTitre, kBlocAnneePrecedente);
        ASSERT_LT(titre, f.Lignes.size()) << c.restantes;
        if (c.deplace) {
            // With 6 rows left, parPage is avant + 6: rows avant to avant + 5 are filler, row
            // avant + 6 is the repeated header and the title comes at avant + 7.
            EXPECT_EQ(titre, size_t(parPage) + 1) << "the header, then the block, on the next page";
            EXPECT_EQ(f.Lignes[parPage].Type, kFicheEleveEnTete);
            EXPECT_EQ(f.Lignes[parPage].Titre.Texte(), "DUPONT Alice");
            for (size_t i = avant; i < parPage; ++i) EXPECT_EQ(f.Lignes[i].Type, kFicheEleveVide) << i;
        } else {
            // With enough room the block follows directly, with neither filler nor a second
            // header.
            EXPECT_EQ(titre, avant) << c.restantes << " rows left";
        }
    }
    // every row of the sheet bears its pupil; the first is the header
    const TLignesFicheEleve f = Fiche(eleves[1], avec, 60);
    EXPECT_EQ(f.Lignes.front().Type, kFicheEleveEnTete);
    for (const LigneFicheEleve& l : f.Lignes) EXPECT_EQ(l.Eleve, eleves[1]);
}

// One class row a membership of the year, the end date only when the class ends before the year
// does; the photo option adds its blank row even without a photo; a pupil gone makes no sheet.
TEST_F(ImpFicheEleve, ClassesPhotoEtElevesDisparus) {
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    ASSERT_TRUE(CreerClasse("5B"));
    const uint32_t autre = StockageNumeroRecordCourant(UniteClasses().Table());
    // The change of class falls 100 days into the school year, so the first membership ends before
    // the year does and the second runs to its end. The sheet must show both ways of writing the
    // dates.
    const double changement = debut + 100;
    ASSERT_EQ(AffecterEleveALaClasse(eleves[1], autre, changement, fin), ResultatPlacement::Fait);
    const OptionsFicheEleve o;
    const TLignesFicheEleve f = Fiche(eleves[1], o, 80);
    std::vector<std::string> classes;
    // The schooling block alternates labels and values: its first label row, the values, then the
    // label row of the classes. The next check confirms that this offset of 2 has landed on it.
    const size_t libelle = Premiere(f, kFicheEleveLibelles, kBlocScolarite) + 2;
    ASSERT_EQ(f.Lignes[libelle].ColA.Texte(), TraduireCle("EcnImpRessourceClasseIdentClasse"));
    // Takes the value rows that follow the label, one for each class, until a row of another type
    // ends the run.
    for (size_t i = libelle + 1; f.Lignes[i].Type == kFicheEleveValeurs; ++i) classes.push_back(f.Lignes[i].ColA.Texte());
    const std::string au = " " + TraduireCle("EcnImpRessourceClasseIdentAu") + " ";
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].rfind("6A", 0), 0u) << classes[0];
    // The old class ends on the eve of the change, so the two memberships do not overlap by a day.
    EXPECT_NE(classes[0].find(au + DateEnTexteCourt(changement - 1)), std::string::npos) << classes[0];
    // Compared as a whole, not searched, so an added end date would make it fail.
    EXPECT_EQ(classes[1], "5B - " + DateEnTexteCourt(changement)) << "no end before the year's";

    // the options as code - label; of the previous year only those with both, three a column
    ASSERT_TRUE(CreerMatiere("LATIN", "LAT", 0, 0xFF, false));
    const uint32_t latin = StockageNumeroRecordCourant(UniteMatieres().Table());
    ASSERT_TRUE(CreerMatiere("GREC", "", 0, 0xFF, false));
    const uint32_t grec = StockageNumeroRecordCourant(UniteMatieres().Table());
    // The last argument separates the years: LATIN made with 1 appears among this year's groups,
    // and the two relations made with 0 feed the previous-year block. GREC has an empty code and
    // drops out there, so LATIN takes the first row although GREC's relation was made first.
    ASSERT_TRUE(CreerRelationMatiereEleve(latin, eleves[1], 1, false, 1));
    ASSERT_TRUE(CreerRelationMatiereEleve(grec, eleves[1], 1, false, 0));
    ASSERT_TRUE(CreerRelationMatiereEleve(latin, eleves[1], 2, false, 0));
    const TLignesFicheEleve avecOptions = Fiche(eleves[1], o, 80);
    const LigneFicheEleve* groupes = Libelle(avecOptions, TraduireCle("EcnImpRessourceClasseIdentGroupes"));
    ASSERT_NE(groupes, nullptr);
    EXPECT_EQ(groupes->ColD.Texte(), "LAT - LATIN");
    const size_t precedente = Premiere(avecOptions, kFicheEleveLibelles, kBlocAnneePrecedente);
    ASSERT_LT(precedente + 3, avecOptions.Lignes.size());
    EXPECT_EQ(avecOptions.Lignes[precedente + 1].ColD.Texte(), "LAT - LATIN") << "the option without a code left out";
    EXPECT_EQ(avecOptions.Lignes[precedente + 2].ColD.Texte(), "");
    EXPECT_EQ(avecOptions.Lignes[precedente + 3].SansColB, 1);

    // the emergency contacts, in their numbers' order; none: one blank row
    OptionsFicheEleve contacts = o;
    contacts.Contacts = true;
    // The only contact has number 2 and still takes the first contact row: a missing number 1
    // leaves no gap.
    ASSERT_TRUE(CreerTelephoneEleve(eleves[1], 2, "VOISIN Paul", "0102030405", "0607080910"));
    const TLignesFicheEleve c = Fiche(eleves[1], contacts, 80);
    // From the block's title, the column labels are at +2, the contact at +3 and the closing row
    // at +4. For a pupil with no contact, the row at +2 is the blank one instead of the labels.
    const size_t debutContacts = Premiere(c, kFicheEleveTitre, kBlocContacts);
    ASSERT_LT(debutContacts + 3, c.Lignes.size());
    EXPECT_EQ(c.Lignes[debutContacts + 2].ColC.Texte(), TraduireCle("EcnImpRessourceClasseIdentNoPersonnel"));
    EXPECT_EQ(c.Lignes[debutContacts + 3].ColA.Texte(), "VOISIN Paul");
    EXPECT_EQ(c.Lignes[debutContacts + 3].ColE.Texte(), "0607080910");
    EXPECT_EQ(c.Lignes[debutContacts + 4].Type, kFicheEleveFin);
    const TLignesFicheEleve sansContact = Fiche(eleves[0], contacts, 80);
    EXPECT_EQ(sansContact.Lignes[Premiere(sansContact, kFicheEleveTitre, kBlocContacts) + 2].Type, kFicheEleveBlanche);

    // the company block only with a company or a supervisor; its address entries the non-empty ones
    ASSERT_TRUE(CreerEntreprise("GARAGE DU PORT"));
    const uint32_t entreprise = StockageNumeroRecordCourant(UniteEntreprises().Table());
    ASSERT_TRUE(ModifierAdresse1Entreprise("1 quai Est"));
    ASSERT_TRUE(ModifierCodePostalEntreprise("29200"));
    ASSERT_TRUE(ModifierVilleEntreprise("BREST"));
    ASSERT_TRUE(CreerMaitreDeStage("DUPONT", "Marc"));
    const uint32_t maitre = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
    // The field changes apply to the current pupil, so they run inside SurEleve, which is told
    // which pupil they are for.
    ASSERT_TRUE(SurEleve(eleves[2], [&] {
        EXPECT_TRUE(ModifierChampEleve(ChampEleve::Entreprise, entreprise));
        EXPECT_TRUE(ModifierChampEleve(ChampEleve::MaitreDeStage, maitre));
    }));
    const TLignesFicheEleve stage = Fiche(eleves[2], o, 80);
    const size_t debutStage = Premiere(stage, kFicheEleveTitre, kBlocEntreprise);
    // Same as requiring at least debutStage + 10 rows, that is ten from the block's title on,
    // which covers the offsets read below.
    ASSERT_LT(debutStage + 10, stage.Lignes.size() + 1);
    // The company and the supervisor share a row, in columns A and D. The address follows in
    // column A: the street at +5 and, as the other address lines are empty and take no row, the
    // postal code and town joined at +6.
    EXPECT_EQ(stage.Lignes[debutStage + 3].ColA.Texte(), "GARAGE DU PORT");
    EXPECT_EQ(stage.Lignes[debutStage + 3].ColD.Texte(), "DUPONT Marc");
    EXPECT_EQ(stage.Lignes[debutStage + 5].ColA.Texte(), "1 quai Est");
    EXPECT_EQ(stage.Lignes[debutStage + 6].Type, kFicheEleveValeurALibelles);
    EXPECT_EQ(stage.Lignes[debutStage + 6].ColA.Texte(), "29200 BREST");
    EXPECT_EQ(stage.Lignes.back().Type, kFicheEleveFin) << "no empty row after the last block";
    const TLignesFicheEleve sansStage = Fiche(eleves[0], o, 80);
    // An index equal to the number of rows means the title was not found: this pupil has neither
    // company nor supervisor.
    EXPECT_EQ(Premiere(sansStage, kFicheEleveTitre, kBlocEntreprise), sansStage.Lignes.size());

    OptionsFicheEleve photo = o;
    photo.Photo = true;
    EXPECT_EQ(Fiche(eleves[0], photo, 80).Lignes.size(), Fiche(eleves[0], o, 80).Lignes.size() + 1);
    TLignesFicheEleve rien;
    // No pupil has this record number. The call must report failure and leave the list untouched,
    // without even a header row.
    EXPECT_FALSE(AjouterFicheEleve(rien, 999999, o, 80, Maintenant()));
    EXPECT_TRUE(rien.Lignes.empty());
}

// The guardians' logins in clear for the office, empty in teacher mode, as the guardians' list.
TEST_F(ImpFicheEleve, IdentifiantsDesResponsablesCommeLaListe) {
    // The label comes from the guardians' screen, and the sheet adds " :" to it; the search
    // compares the whole cell, so the suffix has to be there.
    const std::string identifiant = TraduireCle("EcnAffInfosEleveRespIdentifiant") + " :";
    const OptionsFicheEleve o;
    const LigneFicheEleve* v = Libelle(Fiche(eleves[0], o, 80), identifiant);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ColA.Texte(), "ADUPONT");
    EXPECT_EQ(v->ColD.Texte(), "MDURAND");
    // Only the connected user changes here; the pupil and the options are the same as for the
    // sheet built before.
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(martin));
    v = Libelle(Fiche(eleves[0], o, 80), identifiant);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ColA.Texte(), "");
    EXPECT_EQ(v->ColD.Texte(), "");
    // Passing 0 leaves teacher mode, since the login of the next guardian is expected in clear
    // again.
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(0));
    // a single guardian: the right-hand cells stay empty
    v = Libelle(Fiche(eleves[2], o, 80), identifiant);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ColA.Texte(), "CMARTIN");
    EXPECT_EQ(v->ColD.Texte(), "");
}

TEST_F(ImpFicheEleve, TroisElevesEnPdfUneFicheParPage) {
    // Declared before the form, so the test printers are still there when the form is destroyed.
    test::ImprimantesEssai imprimantes;
    const std::vector<uint32_t> selection = eleves;
    // The form receives a function that supplies its request, not the request itself. The function
    // refers to selection, which is declared earlier and so outlives the form.
    TFicheImpRessourceClasseIdent fiche(nullptr, 0, [&] {
        DemandeFicheEleve d;
        d.Selection = selection;
        return d;
    });
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    const std::string nom = "fiches-eleves-superviseur";
    test::SauverImage(&fiche, nom + "-fenetre");
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    // Takes the place of the preview window: the click on the preview button below hands the
    // finished report to this function, which writes it to files. It has to be set before that
    // click.
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    // Copied before the form is closed, so the checks below do not depend on what closing does to
    // it.
    const ResultatPassage passage = fiche.DernierPassage;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    // Also protects the next line, where a page of zero rows would mean a division by zero.
    ASSERT_GT(passage.LignesParPage, 0u);
    // A total that is a whole number of pages means each sheet was filled up to the end of its
    // page, so the next pupil starts at the top of a new one. With 50 rows a page, for instance,
    // three sheets would give 150.
    EXPECT_EQ(passage.Lignes % passage.LignesParPage, 0u) << "each sheet fills its page";
    const std::vector<std::string> pages =
        ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    ASSERT_EQ(pages.size(), 3u) << "one page a pupil";
    const char* noms[] = {"DUPONT Alice", "DUPONT Bruno", "MARTIN Chloe"};
    const std::string majeur = Utf8(TraduireCle("EcnImpRessourceClasseIdentMajeur"));
    const std::string repas = Utf8(TraduireCle("EcnImpRessourceClasseIdentRepasMidi") + " " + TraduireCle("EcnImpRessourceClasseIdentTousLesJours"));
    for (size_t i = 0; i < 3; ++i) {
        const std::string& page = pages[i];
        const size_t identite = page.find(Utf8(TraduireCle("EcnImpRessourceClasseIdentIdentite")));
        ASSERT_NE(identite, std::string::npos) << page;
        // If the name were missing, find would return npos, the largest possible value, and the
        // comparison would fail: this line checks both the presence of the name and its place.
        EXPECT_LT(page.find(noms[i]), identite) << "the pupil's name heads the page, under the page number\n" << page;
        EXPECT_EQ(page.find(majeur) != std::string::npos, i == 0) << "only the pupil born in 2000 is of age\n" << page;
        EXPECT_NE(page.find(repas), std::string::npos) << page;
        // The first two pupils share the DUPONT guardians, the third has the single one.
        EXPECT_NE(page.find(i < 2 ? "ADUPONT" : "CMARTIN"), std::string::npos) << page;
        EXPECT_EQ(page.find("XAUTRE"), std::string::npos) << "the single guardian's record\n" << page;
        EXPECT_NE(page.find(Utf8(TraduireCle("EcnImpRessourceClasseIdentAnneePrecedente"))), std::string::npos) << page;
    }
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace fiche_eleve
} // namespace
} // namespace tvl
