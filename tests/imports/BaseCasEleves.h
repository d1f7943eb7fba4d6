/*
 * Builds a small school base for each test, then turns its tables into text lines that are
 * compared with an expected file. BaseCasEleves opens the base through its parent class, fixes the
 * worked days and runs ConstruireBase, where a creation leaves the new record current and its
 * number is read at once for the records that point to it. TablesLisibles walks the tables in a
 * fixed order and writes references by name, code or label. ComparerTables matches the lines by
 * position, so the order in which ConstruireBase creates records is part of the expected result.
 */
#pragma once
// A school base built, through the tables' own creation routines, for the cases of the pupils
// extract of tests/data/eleves-cas/, and its tables written one record a line so that a test compares
// them with a readable expected text. A reference is shown by what names the record it points to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "SconetBaseOuverte.h"
#include "imports/xml/BaseDbXML.h"
#include "basefile/CreationBase.h"
#include "foundation/DateHeure.h"
#include "foundation/ValeursNotes.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/FichierBasePourTables.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

const std::string kFixtureElevesCas = TVL_SOURCE_DONNEES_ELEVES_CAS;

// Texts are stored in Windows-1252 while the sources and expected files are UTF-8, so values pass
// through CasAnsi on the way in and CasTexte on the way out.
inline std::string CasTexte(const std::string& cp1252) { return win::Cp1252ToUtf8(cp1252); }
// A text that cannot be converted is kept as its UTF-8 bytes instead of failing.
inline std::string CasAnsi(const std::string& utf8) { return win::Utf8ToCp1252(utf8).value_or(utf8); }

// Today and tomorrow are written as words, so that an expected file can hold dates taken from the
// clock. An unset date, 0, stays "0"; otherwise EncoderDate(2026, 9, 1) gives "01/09/2026". A
// value with a time part does not equal the floored day and prints as a plain date even when it is
// today.
inline std::string CasDate(double d) {
    if (d == 0) return "0";
    if (d == std::floor(Maintenant())) return "aujourd'hui";
    if (d == std::floor(Maintenant()) + 1) return "aujourd'hui+1";
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    char s[16];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", j, m, a);
    return s;
}

// The record n of the unit's table, read without moving its cursor; zeros when not live.
template <class T>
T CasRecord(TUniteTable& u, uint32_t n) {
    // The record starts as zeros and stays so for number 0 or a unit without a table. T must be
    // the type stored in that unit, since exactly sizeof r bytes are asked for.
    T r{};
    if (n && u.Table()) StockageLireRecord(u.Table(), n, &r, sizeof r);
    return r;
}

// Fixture for tests on the pupils extract: derived classes call its creation helpers and find the
// classes and groups they need by the numbers it keeps.
class BaseCasEleves : public SconetBaseOuverte {
protected:
    // Monday, Tuesday, Thursday and Friday worked: a pupil's day regimes follow them.
    essai::GardeCrochet<std::function<GrilleLibelles()>> grille_{FichierBaseTables.GrilleHeures};
    // The school year of the extract; today lies inside it, as the dates of entry are never before.
    const double debutAnnee_ = EncoderDate(2026, 9, 1);
    const double finAnnee_ = EncoderDate(2027, 7, 3);
    uint32_t classe6A_ = 0, classe6B_ = 0, groupeANG1_ = 0, groupeLATIN_ = 0;

    void SetUp() override {
        SconetBaseOuverte::SetUp();
        if (HasFatalFailure()) return;
        // The grid is taken once, changed and captured by value, so later calls give the same
        // days. The seven flags start on Monday, which leaves Wednesday and the weekend off. This
        // comes before ConstruireBase because the pupils created there take their day regimes from
        // it.
        GrilleLibelles g = FichierBaseTables.GrilleHeures();
        g.JoursOuvres = {1, 1, 0, 1, 1, 0, 0};
        FichierBaseTables.GrilleHeures = [g] { return g; };
        // The ASSERTs in ConstruireBase just leave that method; this macro also stops SetUp when
        // one fails.
        ASSERT_NO_FATAL_FAILURE(ConstruireBase());
    }

    // The number of the unit's current record. Right after a creation this is the new record,
    // which is why calls to it closely follow the creation they belong to.
    static uint32_t Numero(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    template <class T>
    static uint32_t PremierTel(TUniteTable& u, const std::function<bool(const T&)>& tel) {
        uint32_t trouve = 0;
        // Returning true ends the walk at the first match; a result of 0 means that no record
        // matches.
        u.Parcourir(0, [&] {
            if (tel(CasRecord<T>(u, Numero(u)))) trouve = Numero(u);
            return trouve != 0;
        });
        return trouve;
    }
    // Day, month, year as French dates are written, the reverse of EncoderDate's order.
    static double Date(int j, int m, int a) { return EncoderDate(a, m, j); }

    // completer runs after the common fields and before the creation, so whatever it sets is in
    // the record when it is first written. Class 0 makes a pupil of no class, as for the former
    // pupils below.
    uint32_t NouvelEleve(const std::string& nom, const std::string& prenom, double naissance, uint32_t classe,
                         const std::function<void(Eleve&)>& completer = {}) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(CasAnsi(nom));
        e.Prenom.Affecter(CasAnsi(prenom));
        e.DateNaissance = naissance;
        if (completer) completer(e);
        EXPECT_TRUE(CreerEleveDepuisEnregistrement(e, classe)) << nom << " " << prenom;
        return Numero(UniteEleves());
    }
    // The routines that modify a pupil work on the current one, so the cursor is placed here
    // first. The ASSERT returns from this function alone, not from its caller.
    static void SurEleve(uint32_t eleve) { ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve)); }

    static BlocResponsable Bloc(const std::string& nom, const std::string& prenom, const std::string& adresse) {
        BlocResponsable b;
        ResponsablesInitialiserBloc(b);
        b.Nom.Affecter(CasAnsi(nom));
        b.Prenoms.Affecter(CasAnsi(prenom));
        b.Adresse1.Affecter(CasAnsi(adresse));
        b.CodePostal.Affecter("99100");
        b.Ville.Affecter("SAINT-ESSAI");
        return b;
    }
    // A guardians record for the pupils, each pointing to it.
    static uint32_t Responsables2(const BlocResponsable& r1, const BlocResponsable* r2, const std::vector<uint32_t>& eleves,
                                  const std::function<void(Responsables&)>& completer = {}) {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        // The second guardian is optional: with r2 null, R[1] keeps what the initialisation gave
        // it, unless completer changes it.
        r.R[0] = r1;
        if (r2) r.R[1] = *r2;
        if (completer) completer(r);
        EXPECT_TRUE(CreerResponsables(r));
        const uint32_t n = Numero(UniteResponsables());
        // The guardians record exists first, then each pupil is made current in turn and pointed
        // to its number; this is how siblings share one record.
        for (uint32_t e : eleves) {
            SurEleve(e);
            EXPECT_TRUE(ModifierResponsablesEleve(n, false));
        }
        return n;
    }

    void ConstruireBase() {
        CalendrierBase c = LireCalendrier();
        c.PremierJour = debutAnnee_;
        c.DernierJour = finAnnee_;
        // Three runs that each close on the last day of the year: 30 November, 28 February, 3
        // July; then 31 January, 3 July; then 3 July alone.
        c.Bornes = {Date(30, 11, 2026), Date(28, 2, 2027), finAnnee_, Date(31, 1, 2027), finAnnee_, finAnnee_};
        EcrireCalendrier(c);
        // The periods come after the calendar is written and before the classes, which are tied to
        // them below.
        PeriodesCreerParDefaut();

        // referentials the extract finds again: a department and a place, a subject
        // a new base holds France and the three regimes already
        const uint32_t france = PremierTel<Pays>(UnitePays(), [](const Pays& p) { return p.Code.Texte() == "100"; });
        // The place takes this number as its country, so the build stops here rather than go on
        // with 0.
        ASSERT_NE(france, 0u);
        ASSERT_TRUE(CreerDepartement("99", CasAnsi("Vallée d'Essai")));
        // The department's number is the current one, left by the creation just above.
        ASSERT_TRUE(CreerLieu(Numero(UniteDepartements()), france, "Saint-Essai"));
        const uint32_t demiPension =
            PremierTel<RegimeEleve>(UniteRegimesEleve(), [](const RegimeEleve& r) { return r.Libelle.Texte() == "Demi-pensionnaire"; });
        ASSERT_NE(demiPension, 0u);
        ASSERT_TRUE(CreerMatiere("ANGLAIS LV1", "AGL1", 0, 0, false));
        const uint32_t anglais = Numero(UniteMatieres());

        ASSERT_TRUE(CreerClasse("6A"));
        classe6A_ = Numero(UniteClasses());
        ASSERT_TRUE(CreerClasse("6B"));
        classe6B_ = Numero(UniteClasses());
        for (uint32_t k : {classe6A_, classe6B_}) {
            ASSERT_TRUE(ModifierGenreNotationClasseParHandle(k, 1));
            CreerRelationsPeriodeClassePourClasse(k);
        }
        ASSERT_TRUE(GroupesCreer("ANG1"));
        groupeANG1_ = Numero(UniteGroupes());
        // the extract's LAT, matched with it on the matching form
        ASSERT_TRUE(GroupesCreer("LATIN"));
        groupeLATIN_ = Numero(UniteGroupes());

        // the same national number under another name
        const uint32_t dupont = NouvelEleve("DUPONT", "Jean", Date(10, 3, 2014), classe6A_, [&](Eleve& e) {
            e.NumeroNational.Affecter("099000010AA");
            e.Nationalite = france;
            e.AnneeCourante.Regime = demiPension;
        });
        // without a national number, same identity; repeating, which an extract saying nothing keeps
        const uint32_t leroy = NouvelEleve("LEROY", "Paul", Date(5, 5, 2014), classe6A_, [](Eleve& e) { e.AnneeCourante.Redoublant = 1; });
        // only accents differ, only case differs, another birth date in the same class (a proposal)
        NouvelEleve("LÉGER", "Inès", Date(12, 12, 2013), classe6B_);
        NouvelEleve("MacLEOD", "Tom", Date(1, 6, 2014), classe6B_);
        NouvelEleve("ROUX", "Léo", Date(3, 3, 2014), classe6B_);
        // one pupil of the base for two pupils of the extract with one identity
        NouvelEleve("BERNARD", "Lucas", Date(12, 11, 2013), classe6A_);
        // former pupils, with and without a leaving date
        const uint32_t ancien = NouvelEleve("ANCIEN", "Marc", Date(4, 4, 2012), 0, [](Eleve& e) { e.NumeroNational.Affecter("099000020CC"); });
        // The leaving date and the history flag are written by routines on the current pupil, so
        // ANCIEN is put there explicitly. The leaving date, 30 June 2026, falls before the first
        // day of the year, 1 September 2026.
        SurEleve(ancien);
        ASSERT_TRUE(ModifierDateSortieEleve(true, false, Date(30, 6, 2026)));
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
        const uint32_t ancienne =
            NouvelEleve("ANCIENNE", "Julie", Date(7, 7, 2013), 0, [](Eleve& e) { e.NumeroNational.Affecter("099000021DD"); });
        SurEleve(ancienne);
        ASSERT_TRUE(ModifierHistoriqueEleve(true));
        // homonyms in two classes
        NouvelEleve("MARTIN", "Emma", Date(1, 1, 2014), classe6A_, [](Eleve& e) { e.NumeroNational.Affecter("099000050GG"); });
        // No national number here: the birth date one day later and the class are what tell this
        // pupil from the first Emma MARTIN.
        NouvelEleve("MARTIN", "Emma", Date(2, 1, 2014), classe6B_);
        // siblings sharing a guardians record
        const uint32_t hugo = NouvelEleve("BLANC", "Hugo", Date(3, 3, 2013), classe6A_, [](Eleve& e) { e.NumeroNational.Affecter("099000060HH"); });
        const uint32_t zoe = NouvelEleve("BLANC", "Zoé", Date(4, 4, 2014), classe6B_, [](Eleve& e) { e.NumeroNational.Affecter("099000061JJ"); });
        // a first name that became two words
        NouvelEleve("PETIT", "Jean", Date(5, 9, 2013), classe6A_, [](Eleve& e) {
            e.NumeroNational.Affecter("099000030EE");
            e.Prenom2.Affecter("Marc");
        });
        // class changes: marks and tests dated around them
        const uint32_t durand =
            NouvelEleve("DURAND", "Léna", Date(8, 8, 2014), classe6A_, [](Eleve& e) { e.NumeroNational.Affecter("099000040FF"); });
        const uint32_t colin =
            NouvelEleve("COLIN", "Théo", Date(9, 9, 2014), classe6A_, [](Eleve& e) { e.NumeroNational.Affecter("099000041KK"); });
        // The membership ends on 31 August 2027, 364 days after 1 September 2026, thus later than
        // finAnnee_, 3 July 2027.
        ASSERT_TRUE(GroupeAjouterEleve(durand, groupeANG1_, debutAnnee_, debutAnnee_ + 364));

        // guardians: one record each, one shared; a contact phone rebuilt by the import
        Responsables2(Bloc("DUPONT", "Alain", "7 rue des Essais"), nullptr, {dupont}, [](Responsables& r) {
            r.R[0].TelPortable.Affecter("0611111111");
            r.R[0].AutorisationSMS = 1;
        });
        const BlocResponsable anne = Bloc("LEROY", "Anne", "9 rue du Gué"), marc = Bloc("LEROY", "Marc", "9 rue du Gué");
        Responsables2(anne, &marc, {leroy});
        const BlocResponsable pierre = Bloc("BLANC", "Pierre", "5 rue des Frères"), marie = Bloc("BLANC", "Marie", "5 rue des Frères");
        Responsables2(pierre, &marie, {hugo, zoe}, [](Responsables& r) {
            r.R[1].Email.Affecter("marie@essai.invalid");
            r.R[0].TelPortable.Affecter("0666666666");
            r.R[0].AutorisationSMS = 1;
        });
        ASSERT_TRUE(CreerTelephoneEleve(dupont, 1, "VOISIN Paul", "0199000002", ""));

        // options: the pupil of the extract gives rank 2 before rank 1
        ASSERT_TRUE(CreerRelationMatiereEleve(anglais, dupont, 1, false, 1));

        // marks: DURAND's last mark on 10 November in 6A, 6B's last test on 12 November;
        // COLIN's mark on 20 November
        ASSERT_TRUE(CreerProfesseur("PROF", "Anglais"));
        const uint32_t prof = Numero(UniteProfesseurs());
        // Creates a service of the English subject in the given class, with the one teacher, and
        // returns its number for the tests that hang on it.
        auto service = [&](uint32_t classe) {
            Service s;
            ServicesInitialiserEnregistrement(s);
            s.Matiere = anglais;
            s.Classe = classe;
            s.Professeur = prof;
            EXPECT_TRUE(ServicesCreer(s, nullptr, true));
            return Numero(UniteServices());
        };
        const uint32_t service6A = service(classe6A_), service6B = service(classe6B_);
        // The test is linked to a single service, the one it is created for. Its number is read
        // straight after, while it is still current.
        auto devoir = [](uint32_t service, double date) {
            EXPECT_TRUE(CreerDevoir(service, kNoteUn, false, date, false, false, "", kNoteVingt, false, {{service, 1, 0}}));
            return NumeroCourant(UniteTableDevoirs());
        };
        // The two marks lie on either side of 6B's test of 12 November: DURAND's in 6A is two days
        // before it, COLIN's eight days after. Moving either pupil to 6B therefore meets a
        // different case, so these dates must keep their order.
        const uint32_t devoir10 = devoir(service6A, Date(10, 11, 2026));
        ASSERT_TRUE(NoteDEleveCreer(TNote(12 * 256), durand, devoir10, true));
        devoir(service6B, Date(12, 11, 2026));
        const uint32_t devoir20 = devoir(service6A, Date(20, 11, 2026));
        ASSERT_TRUE(NoteDEleveCreer(TNote(9 * 256), colin, devoir20, true));
    }

public:
    // Files of the cases folder chosen in the import base's file objects, as the dialog does.
    static void ChoisirFichiersCas(std::vector<std::unique_ptr<TFichierXML>>& fichiers) {
        // Pairs the root element a file object expects with its file in the cases folder.
        static const std::pair<const char*, const char*> noms[] = {
            {"BEE_GEOGRAPHIQUE", "Geographie.xml"}, {"BEE_ETABLISSEMENTS", "Etablissements.xml"}, {"BEE_COMMUN", "Commun.xml"},
            {"BEE_NOMENCLATURES", "Nomenclatures.xml"}, {"BEE_STRUCTURES", "Structures.xml"}, {"BEE_ELEVES", "Eleves.xml"},
            {"BEE_RESPONSABLES", "Responsables.xml"}};
        for (auto& f : fichiers) {
            // Unselected first: a file object whose root is not in the table stays out of the
            // import.
            f->Selectionne = false;
            for (const auto& [racine, nom] : noms)
                if (f->NomRacine == racine) {
                    f->Chemin = kFixtureElevesCas + "/" + nom;
                    f->Selectionne = true;
                }
        }
    }

protected:
    // Saves, closes and opens again, so what a test then reads comes from the saved base and not
    // from records still in memory. The connection is made again between closing and opening.
    void EnregistrerEtRouvrir() {
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(connexion_.ConnecterSansFenetre(essai::kSuperviseur));
        ASSERT_TRUE(OuvrirBase(*choix_, false));
        ASSERT_TRUE(BaseChargee());
    }
};

// The tables the transfer writes, one record a line, in record order.
inline std::vector<std::string> TablesLisibles() {
    std::vector<std::string> l;
    // Number 0 is an absent reference and shows as "-", which differs from a record with an empty
    // name.
    auto nomClasse = [](uint32_t n) { return n ? CasTexte(CasRecord<Classe>(UniteClasses(), n).Nom.Texte()) : std::string("-"); };
    auto nomPays = [](uint32_t n) { return n ? CasTexte(CasRecord<Pays>(UnitePays(), n).Nom.Texte()) : std::string("-"); };
    auto nomEleve = [](uint32_t n) {
        // There is no "-" here: a pupil number of 0 gives two empty names with a space between
        // them.
        const Eleve e = CasRecord<Eleve>(UniteEleves(), n);
        return CasTexte(e.Nom.Texte() + " " + e.Prenom.Texte());
    };
    auto nomEtab = [](uint32_t n) { return n ? CasTexte(CasRecord<Etablissement>(UniteEtablissements(), n).Code.Texte()) : std::string("-"); };
    auto nomMef = [](uint32_t n) { return n ? CasTexte(CasRecord<Mef>(UniteMefs(), n).Libelle.Texte()) : std::string("-"); };
    // Brackets make an empty text and stray spaces visible in the expected file.
    auto texte = [](const auto& s) { return "[" + CasTexte(s.Texte()) + "]"; };
    auto parcourir = [](TUniteTable& u, const std::function<void(uint32_t)>& ligne) {
        TTableStockage* t = u.Table();
        if (!t) return;
        // The numbers are gathered first, inside a block that holds the saved position; that block
        // ends before the lines are built, so the walk and the reading of records do not mix.
        std::vector<uint32_t> numeros;
        {
            TPositionSauvee p(t);
            for (bool ok = StockageAllerAuPremier(t, 0); ok && StockageStatut > 0; ok = StockageAllerAuSuivant(t, 0))
                numeros.push_back(StockageNumeroRecordCourant(t));
        }
        for (uint32_t n : numeros) ligne(n);
    };
    auto ajouter = [&](std::ostringstream& s) { l.push_back(s.str()); };

    parcourir(UnitePays(), [&](uint32_t n) {
        const Pays p = CasRecord<Pays>(UnitePays(), n);
        std::ostringstream s;
        s << "Pays " << texte(p.Code) << " " << texte(p.Nom) << " " << texte(p.Nationalite);
        ajouter(s);
    });
    parcourir(UniteDepartements(), [&](uint32_t n) {
        const Departement d = CasRecord<Departement>(UniteDepartements(), n);
        std::ostringstream s;
        s << "Departement " << texte(d.Code) << " " << texte(d.Libelle);
        ajouter(s);
    });
    parcourir(UniteLieux(), [&](uint32_t n) {
        const Lieu x = CasRecord<Lieu>(UniteLieux(), n);
        std::ostringstream s;
        s << "Lieu " << texte(x.Libelle) << " dep="
          << (x.Departement ? CasTexte(CasRecord<Departement>(UniteDepartements(), x.Departement).Code.Texte()) : "-")
          << " pays=" << nomPays(x.Pays);
        ajouter(s);
    });
    parcourir(UniteRegimesEleve(), [&](uint32_t n) {
        const RegimeEleve r = CasRecord<RegimeEleve>(UniteRegimesEleve(), n);
        std::ostringstream s;
        s << "Regime " << texte(r.Libelle) << " genre=" << int(r.Genre);
        ajouter(s);
    });
    parcourir(UniteMefs(), [&](uint32_t n) {
        const Mef m = CasRecord<Mef>(UniteMefs(), n);
        std::ostringstream s;
        s << "MEF " << texte(m.CodeFormation) << " " << texte(m.CodeSpecialite) << " " << texte(m.Libelle);
        ajouter(s);
    });
    parcourir(UniteEtablissements(), [&](uint32_t n) {
        const Etablissement e = CasRecord<Etablissement>(UniteEtablissements(), n);
        std::ostringstream s;
        s << "Etablissement " << texte(e.Code) << " " << texte(e.Sigle) << " " << texte(e.Nom) << " " << texte(e.Lieu);
        ajouter(s);
    });
    parcourir(UniteCivilites(), [&](uint32_t n) {
        std::ostringstream s;
        s << "Civilite " << texte(CasRecord<Civilite>(UniteCivilites(), n).Libelle);
        ajouter(s);
    });
    parcourir(UniteEnumerations(), [&](uint32_t n) {
        const Enumeration e = CasRecord<Enumeration>(UniteEnumerations(), n);
        std::ostringstream s;
        s << "Libelle " << int(e.Genre) << " " << texte(e.Libelle);
        ajouter(s);
    });
    parcourir(UniteMatieres(), [&](uint32_t n) {
        const Matiere m = CasRecord<Matiere>(UniteMatieres(), n);
        std::ostringstream s;
        s << "Matiere " << texte(m.Code) << " " << texte(m.Libelle);
        ajouter(s);
    });
    parcourir(UniteClasses(), [&](uint32_t n) {
        const Classe k = CasRecord<Classe>(UniteClasses(), n);
        std::ostringstream s;
        s << "Classe " << texte(k.Nom) << (k.Historique ? " archivee" : "");
        ajouter(s);
    });
    parcourir(UniteGroupes(), [&](uint32_t n) {
        std::ostringstream s;
        s << "Groupe " << texte(CasRecord<Groupe>(UniteGroupes(), n).Nom);
        ajouter(s);
    });
    parcourir(UniteEleves(), [&](uint32_t n) {
        const Eleve e = CasRecord<Eleve>(UniteEleves(), n);
        std::ostringstream s;
        // One pupil makes one long line in four parts set apart by " | ": identity and address,
        // current year, previous year, guardians. A field added in the middle changes every pupil
        // line of the expected files.
        s << "Eleve " << texte(e.Nom) << " " << texte(e.Prenom) << " " << texte(e.Prenom2) << " " << texte(e.Prenom3)
          << " ne=" << CasDate(e.DateNaissance) << " inat=" << texte(e.NumeroNational) << " gep=" << e.NumeroGEP
          << " sexe=" << int(e.Sexe) << " hist=" << int(e.Historique) << " entree=" << CasDate(e.DateEntree)
          << " sortie=" << CasDate(e.DateSortie) << " lieu="
          << (e.LieuNaissance ? CasTexte(CasRecord<Lieu>(UniteLieux(), e.LieuNaissance).Libelle.Texte()) : "-")
          << " nat=" << nomPays(e.Nationalite) << " adr=" << texte(e.Adresse[0]) << texte(e.Adresse[1]) << texte(e.Adresse[2])
          << texte(e.Adresse[3]) << " " << texte(e.CodePostal) << " " << texte(e.Ville) << " pays=" << nomPays(e.Pays)
          << " mel=" << texte(e.Email) << " port=" << texte(e.Portable) << " sms=" << int(e.SmsAutorise)
          << " | an: mef=" << nomMef(e.AnneeCourante.Mef) << " regime="
          << (e.AnneeCourante.Regime ? CasTexte(CasRecord<RegimeEleve>(UniteRegimesEleve(), e.AnneeCourante.Regime).Libelle.Texte()) : "-")
          << " redoublant=" << int(e.AnneeCourante.Redoublant) << " repas=";
        // The cast matters: a uint8_t sent to a stream comes out as a character, not a number. The
        // meals follow one another with no separator.
        for (uint8_t r : e.Repas) s << int(r);
        // The guardians are shown by Ident, the same "#" as at the start of the Responsables
        // lines, so siblings can be seen to share one record.
        s << " | prec: mef=" << nomMef(e.AnneePrecedente.Mef) << " etab=" << nomEtab(e.AnneePrecedente.Etablissement)
          << " classe=" << nomClasse(e.ClassePrecedente) << " origine=" << nomEtab(e.DernierEtablissement)
          << " | resp=" << (e.Responsables ? "#" + std::to_string(CasRecord<Responsables>(UniteResponsables(), e.Responsables).Ident) : "-");
        ajouter(s);
    });
    parcourir(UniteResponsables(), [&](uint32_t n) {
        const Responsables r = CasRecord<Responsables>(UniteResponsables(), n);
        std::ostringstream s;
        s << "Responsables #" << r.Ident << " gep=" << r.NumeroGEP << " unique=" << int(r.R[0].ResponsableUnique);
        for (int i = 0; i < 2; ++i) {
            const BlocResponsable& b = r.R[i];
            s << " | R" << i + 1 << " " << texte(b.Nom) << " " << texte(b.Prenoms);
            // A block without a name ends here, after its two bracketed names; an absent second
            // guardian then gives " | R2 [] []" with none of the fields below.
            if (b.Nom.Texte().empty()) continue;
            s << " adr=" << texte(b.Adresse1) << texte(b.Adresse2) << texte(b.Adresse3) << texte(b.Adresse4) << " "
              << texte(b.CodePostal) << " " << texte(b.Ville) << " pays=" << nomPays(b.Pays) << " mel=" << texte(b.Email)
              << " autMel=" << int(b.AutorisationEmail) << " civ="
              << (b.Civilite ? CasTexte(CasRecord<Civilite>(UniteCivilites(), b.Civilite).Libelle.Texte()) : "-") << " prof="
              << (b.CategorieSociale ? CasTexte(CasRecord<Enumeration>(UniteEnumerations(), b.CategorieSociale).Libelle.Texte()) : "-")
              << " tel=" << texte(b.TelFixe) << texte(b.TelPortable) << texte(b.TelBureau) << " sms=" << int(b.AutorisationSMS)
              << " bulletin=" << int(b.DestinataireBulletin) << " courrier=" << int(b.DestinataireCourrier);
        }
        ajouter(s);
    });
    parcourir(UniteTelephones(), [&](uint32_t n) {
        const TelephoneEleve t = CasRecord<TelephoneEleve>(UniteTelephones(), n);
        std::ostringstream s;
        s << "Contact " << nomEleve(t.Eleve) << " " << t.Numero << " " << texte(t.Nom) << " " << texte(t.Domicile) << " " << texte(t.Bureau);
        ajouter(s);
    });
    parcourir(UniteRelationsMatiereEleve(), [&](uint32_t n) {
        const RelationMatiereEleve r = CasRecord<RelationMatiereEleve>(UniteRelationsMatiereEleve(), n);
        std::ostringstream s;
        s << "Option " << nomEleve(r.Eleve) << " rang=" << r.Rang << " "
          << CasTexte(CasRecord<Matiere>(UniteMatieres(), r.Matiere).Code.Texte()) << " annee=" << int(r.Annee);
        ajouter(s);
    });
    parcourir(UniteRelationsClasseEleve(), [&](uint32_t n) {
        const RelationClasseEleve r = CasRecord<RelationClasseEleve>(UniteRelationsClasseEleve(), n);
        std::ostringstream s;
        // A pupil has one line for each relation, with its two dates, so a class change and its
        // day can be read here.
        s << "DansClasse " << nomEleve(r.Eleve) << " " << nomClasse(r.Classe) << " " << CasDate(r.DateDebut) << "-" << CasDate(r.DateFin);
        ajouter(s);
    });
    parcourir(UniteRelationsGroupeEleve(), [&](uint32_t n) {
        const RelationGroupeEleve r = CasRecord<RelationGroupeEleve>(UniteRelationsGroupeEleve(), n);
        std::ostringstream s;
        s << "DansGroupe " << nomEleve(r.Eleve) << " " << CasTexte(CasRecord<Groupe>(UniteGroupes(), r.Groupe).Nom.Texte()) << " "
          << CasDate(r.DateDebut) << "-" << CasDate(r.DateFin);
        ajouter(s);
    });
    return l;
}

inline std::vector<std::string> CasLignesAttendues(const std::string& chemin) {
    std::vector<std::string> lignes;
    // A file that cannot be opened gives no lines, and the comparison then reports each line read
    // against "(rien)".
    std::ifstream f(chemin);
    // Blank lines and lines that begin with # are left out of the comparison. A "#" further on, as
    // in "Responsables #1", is plain text.
    for (std::string l; std::getline(f, l);)
        if (!l.empty() && l[0] != '#') lignes.push_back(l);
    return lignes;
}

inline void ComparerLignes(const std::vector<std::string>& lues, const std::vector<std::string>& attendues, const std::string& quoi) {
    for (size_t i = 0; i < std::max(lues.size(), attendues.size()); ++i)
        EXPECT_EQ(i < lues.size() ? lues[i] : "(rien)", i < attendues.size() ? attendues[i] : "(rien)") << quoi << ", ligne " << i + 1;
}

// Line by line against the expected file; the lines read are also left in the artefacts folder.
inline void ComparerTables(const std::vector<std::string>& lues, const std::string& attendu, const std::string& copie) {
    {
        // Written before the comparison, in a block that closes the file, so the copy does not
        // depend on the result and can serve to see what changed.
        std::ofstream f((essai::DossierArtefacts() + "/" + QString::fromStdString(copie)).toStdString());
        for (const std::string& l : lues) f << l << "\n";
    }
    ComparerLignes(lues, CasLignesAttendues(kFixtureElevesCas + "/" + attendu), attendu);
}

} // namespace tvl
