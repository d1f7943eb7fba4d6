/*
 * Transfers the staff extract, once read into staging articles, to the school base, article by
 * article and table by table. Each transfer function looks for the base record its article stands
 * for, creates it or stages a row for the correspondence screen, then writes the record's number
 * back on the article with Lier. Later kinds read those links: services need subjects, classes or
 * groups, and teachers already linked, so the order of the tables matters. TBaseDbXMLStsWebTVL
 * holds the state shared during a run: report, file volumes, staged rows and establishment fields.
 * Its Importer drives the run, and a failure or an abandon brings the tables back to their mark.
 */
#include "imports/structures/TransfertStsWeb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/EcranPatience.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EcnDonnee.h"
#include "tables/EtatBase.h"
#include "tables/LignesImportLues.h"
#include "tables/NumerosTables.h"
#include "tables/Referentiels.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/temps/DureesPlaces.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TBaseDbXMLStsWebTVL, TBaseDbXMLStsWeb, &CreerInstance<TBaseDbXMLStsWebTVL>)

EcransPourImportStsWeb EcransImportStsWeb;

// Converts a decimal duration to grid places, rounded down to an even number. With 4 places an
// hour a step is 25 hundredths: 1.50 gives 4 + 50/25 = 6 places, while 1.25 gives 5 and is lowered
// to 4.
int32_t PlacesDeDuree(double heures, int32_t placesParHeure) {
    const int32_t pph = std::max(1, placesParHeure);
    // Written as a negation so that NaN gives 0 places, like zero and negative durations.
    if (!(heures > 0)) return 0;
    const double entiere = std::floor(heures);
    // the minutes as written: 1.30 is thirty minutes, whatever the binary value of 0.30
    const int32_t minutes = static_cast<int32_t>(std::floor((heures - entiere) * 100 + 1e-6));
    // Above 100 places an hour the integer division gives 0; the test on the next line then
    // ignores the fraction instead of dividing by zero.
    const int32_t pas = 100 / pph;
    int32_t places = static_cast<int32_t>(entiere) * pph + (pas > 0 ? minutes / pas : 0);
    if (places % 2 != 0) --places;
    return places;
}

namespace {

// These values are handed to the correspondence screen as its kind, and ApresTable switches on
// them. They must stay in step with what that screen expects.
constexpr uint8_t kGenreProfesseurs = 0, kGenreClasses = 1, kGenreGroupes = 2, kGenreMatieres = 3;
constexpr int kCorrespondanceStsWebAnnulee = 2;
constexpr uint8_t kGenreHistoriqueStsWeb = 7;

// A referenced staging article, held for the scope; empty when the reference names no row.
class RefStsWeb {
public:
    // GetReference gives a held article, even for the null row. That one is released at once and
    // the pointer cleared, so the rest of the class has a single test for "no article".
    RefStsWeb(const TArticle& a, int32_t colonne) : article_(a.GetReference(colonne)) {
        if (article_ && article_->Numero() == kIndiceArticleNul) {
            article_->Relacher();
            article_ = nullptr;
        }
    }
    ~RefStsWeb() {
        if (article_) article_->Relacher();
    }
    // Not copyable: two holders of the same article would release it twice.
    RefStsWeb(const RefStsWeb&) = delete;
    RefStsWeb& operator=(const RefStsWeb&) = delete;
    explicit operator bool() const { return article_ != nullptr; }
    // No null check here: test the object first, or call Lien(), which accepts an empty reference.
    TArticle* operator->() const { return article_; }
    // The school-base record the article became, 0 when none.
    uint32_t Lien() const { return article_ ? article_->GetCardinal(TArticleDbXML::kNumeroArticleTableQa) : 0; }

private:
    TArticle* article_;
};

// Null when the article has no base or belongs to another kind of import base; callers test the
// result before using it.
TBaseDbXMLStsWebTVL* BaseDe(TArticleDbXML& a) { return dynamic_cast<TBaseDbXMLStsWebTVL*>(a.BaseXML); }

// One gauge step per article, whatever its way out.
struct PasStsWeb {
    // The step is taken in the destructor, so early returns and failures count as well. The object
    // must be a named local: an unnamed temporary would move the gauge before the work starts.
    TArticleDbXML& a;
    ~PasStsWeb() {
        if (TBaseDbXMLStsWebTVL* b = BaseDe(a)) b->Avancer();
    }
};

std::string TexteHeures(double heures) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.2f", heures);
    return texte;
}

std::string Majuscules(std::string s) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which
    // accented bytes would give with a signed char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Number, write back: the article knows the record it became.
TErreurStatut* Lier(TArticleDbXML& a, uint32_t numero) {
    // An article already linked to this record is not written again. This happens when several
    // teachers of one service lead to the same record.
    if (a.GetCardinal(TArticleDbXML::kNumeroArticleTableQa) == numero) return nullptr;
    a.SetCardinal(TArticleDbXML::kNumeroArticleTableQa, numero);
    if (TErreur* e = a.Modifier()) return TErreurStatut::DepuisErreur(e, TErreurStatut::kTrace | TErreurStatut::kAvertissement);
    return nullptr;
}

// Keeps the reason in the report, then returns the article's own transfer error. Functions return
// its result directly, so that a refusal has both its explanation and its status.
TErreurStatut* Echec(TArticleDbXML& a, const std::string& raison) {
    if (TBaseDbXMLStsWebTVL* b = BaseDe(a)) b->Ecarter(raison);
    return a.ErreurTransfert();
}

// The counter is chosen by a pointer to member, such as &Compte::Crees, so one function serves all
// four columns of the report.
void Compter(TArticleDbXML& a, const char* genre, int32_t TBilanImportStsWeb::Compte::*champ) {
    if (TBaseDbXMLStsWebTVL* b = BaseDe(a)) b->Compter(genre, champ);
}

uint32_t CiviliteDeLibelle(const std::string& libelle) {
    // The label is cut to 20 characters before the search. A successful search leaves the civility
    // as the current record, whose number is then read; an empty label gives 0 without searching.
    if (libelle.empty() || !CivilitesTrouverParLibelle(libelle.substr(0, 20))) return 0;
    return NumeroCourant(UniteCivilites());
}

// An individual's civility code 1, 2 or 3 by the base's label; 0 otherwise.
uint32_t CiviliteIndividu(const TArticle& individu) {
    RefStsWeb civilite(individu, TArticleDbStsWebSTSEDTIndividu::kCivilite);
    if (!civilite) return 0;
    const std::string code = civilite->GetString(TArticleDbStsWebSTSEDTCivilite::kCode);
    const char* cle = code == "1" ? "TvlCiviliteMonsieur" : code == "2" ? "TvlCiviliteMme" : code == "3" ? "TvlCiviliteMelle" : nullptr;
    return cle ? CiviliteDeLibelle(TraduireCle(cle)) : 0;
}

// Adds a row to a staging store and remembers which article it came from. Ident is the row's
// position from 1, so the article of the row with Ident 3 is at index 2 of the list; RelierLignes
// depends on this.
template <class Ligne>
TErreurStatut* Stager(TArticleDbXML& a, TTableStockage* store, Ligne ligne) {
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    if (!b || !store) return Echec(a, TraduireCle("StsWebRaisonStockage"));
    auto& articles = b->ArticlesDesLignes[store];
    ligne.Ident = static_cast<int32_t>(articles.size() + 1);
    if (!AjouterLigneImport(store, ligne)) return Echec(a, TraduireCle("StsWebRaisonStockage"));
    // Recorded only once the row is in the store. After a refused row the list keeps its size, and
    // the next row takes the same Ident.
    articles.push_back(a.Numero());
    return nullptr;
}

// ---- each kind

// The establishment's fields are kept until the whole transfer has gone well: the parameters live
// outside the tables that an abandon brings back.
EtablissementExtraitPersonnel* EtablissementDe(TArticleDbXML& a) {
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    return b ? &b->Etablissement : nullptr;
}

// Fills only the pending establishment structure; the parameters themselves are written at the end
// of TransfererTables.
TErreurStatut* TransfererUaj(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    using U = TArticleDbStsWebSTSEDTUaj;
    EtablissementExtraitPersonnel* e = EtablissementDe(a);
    if (!e) return nullptr;
    e->NomInfos = a.GetString(U::kDenomPrinc) + " " + a.GetString(U::kDenomCompl);
    e->Nom = a.GetString(U::kCodeCategorie) + " " + a.GetString(U::kDenomCompl);
    e->Adresse = a.GetString(U::kAdresse);
    e->CodePostal = a.GetString(U::kCodePostal);
    e->Ville = a.GetString(U::kCommune);
    e->TelSecretariat = a.GetString(U::kTelephone);
    e->Numero = a.GetString(U::kCode);
    return nullptr;
}

TErreurStatut* TransfererAcademie(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    if (EtablissementExtraitPersonnel* e = EtablissementDe(a)) e->Academie = a.GetString(TArticleDbStsWebSTSEDTUajAcademie::kLibelle);
    return nullptr;
}

// Moves the gauge by an explicit call at the end instead of a PasStsWeb; there is a single way
// out, so the effect is the same.
TErreurStatut* TransfererAnneeScolaire(TArticleDbXMLStsWeb& a) {
    if (EtablissementExtraitPersonnel* e = EtablissementDe(a))
        e->AnneeScolaire = std::to_string(static_cast<int32_t>(a.GetCardinal(TArticleDbStsWebSTSEDTAnneeScolaire::kAnnee)));
    if (TBaseDbXMLStsWebTVL* b = BaseDe(a)) b->Avancer();
    return nullptr;
}

// For articles that create nothing themselves: the gauge moves, and the data stays available to
// the functions that read it through references or tables.
TErreurStatut* PasSeul(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    return nullptr;
}

// Civilities are never created: the label must already exist in the base, otherwise the article is
// refused and stays unlinked.
TErreurStatut* TransfererCivilite(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    const std::string libelle = a.GetString(TArticleDbStsWebSTSEDTCivilite::kLibelleCourt);
    const uint32_t n = CiviliteDeLibelle(libelle);
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    // The row is staged before the unknown label is refused, so that an unknown civility takes a
    // row too. IdentCiviliteImport uses the article's number as the row number, and a skipped row
    // would shift the following ones.
    if (b && b->DansBaseExistante) {
        LigneImportCivilite ligne{};
        ligne.Civilite = n ? CiviliteCourante().Ident : 0;
        ligne.Nom.Affecter(libelle.substr(0, 20));
        if (TErreurStatut* s = Stager(a, ImportCivilites, ligne)) return s;
    }
    if (!n) return Echec(a, FormaterTexte(TraduireCle("StsWebRaisonCiviliteInconnue_S"), {libelle}));
    return Lier(a, n);
}

TErreurStatut* TransfererMatiere(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    using M = TArticleDbStsWebSTSEDTMatiere;
    // Code and label are cut before the search, so that the search, the staged row and the
    // creation all work on the same text.
    const std::string code = a.GetString(M::kCodeGestion).substr(0, 16);
    const std::string libelle = a.GetString(M::kLibelleCourt).substr(0, 30);
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    if (MatieresChercherParLibelleEtCode(libelle, code)) {
        Compter(a, "StsWebGenreMatieres", &TBilanImportStsWeb::Compte::Trouves);
        return Lier(a, NumeroCourant(UniteMatieres()));
    }
    // In an open base an unmatched subject is only staged. The article stays unlinked until
    // ApresTable has shown the correspondence screen.
    if (b && b->DansBaseExistante) {
        LigneImportMatiere ligne{};
        ligne.Code.Affecter(code);
        ligne.Libelle.Affecter(libelle);
        ligne.Couleur = 0xFFFF;
        return Stager(a, ImportMatieres, ligne);
    }
    // A refused creation is accepted if the subject can be found afterwards. In both cases the
    // current record is the one to link, which the last line relies on.
    if (!CreerMatiere(libelle, code, 0, 0xFFFF, false) && !MatieresChercherParLibelleEtCode(libelle, code))
        return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
    Compter(a, "StsWebGenreMatieres", &TBilanImportStsWeb::Compte::Crees);
    return Lier(a, NumeroCourant(UniteMatieres()));
}

// Creation is tried first, and the search by formation and speciality runs only when it is
// refused. The pair is the key; the label is only brought up to date. This applies to an open base
// as well, without any staged row.
TErreurStatut* TransfererMef(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    using M = TArticleDbStsWebSTSEDTMef;
    const std::string formation = a.GetString(M::kFormation).substr(0, 6);
    const std::string specialite = a.GetString(M::kSpecialite).substr(0, 6);
    const std::string libelle = a.GetString(M::kLibelleEdition).substr(0, 40);
    if (CreerMef(formation, specialite, libelle)) {
        Compter(a, "StsWebGenreMefs", &TBilanImportStsWeb::Compte::Crees);
        return Lier(a, NumeroCourant(UniteMefs()));
    }
    const uint32_t n = ChercherDansUnite(UniteMefs(), [&] {
        return MefCourant().CodeFormation.Texte() == formation && MefCourant().CodeSpecialite.Texte() == specialite;
    });
    if (!n) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
    // an equal record is not written again
    if (MefCourant().Libelle.Texte() != libelle) {
        Mef r = MefCourant();
        r.Libelle.Affecter(libelle);
        if (!ModifierMef(r)) return Echec(a, TraduireCle("StsWebRaisonModificationRefusee"));
        Compter(a, "StsWebGenreMefs", &TBilanImportStsWeb::Compte::MisAJour);
    } else {
        Compter(a, "StsWebGenreMefs", &TBilanImportStsWeb::Compte::Trouves);
    }
    return Lier(a, n);
}

// Decides between teacher and other staff. EPP counts as a teacher only with an empty function,
// ENS or FIJ; LOCAL counts whatever its function. The type is compared in capitals, the function
// as written.
bool EstProfesseur(const TArticle& a) {
    using I = TArticleDbStsWebSTSEDTIndividu;
    const std::string type = Majuscules(a.GetString(I::kTypeRessource));
    const std::string fonction = a.GetString(I::kFonction);
    return (type == "EPP" && (fonction.empty() || fonction == "ENS" || fonction == "FIJ")) || type == "LOCAL";
}

// Exact comparison of last and first name, 0 when no teacher matches. Callers pass names already
// cut to the stored lengths, otherwise a long name would never match. Two people with identical
// names resolve to a single record.
uint32_t ProfesseurDeNom(const std::string& nom, const std::string& prenom) {
    return ChercherDansUnite(UniteProfesseurs(),
                    [&] { return ProfesseurCourant().Nom.Texte() == nom && ProfesseurCourant().Prenom.Texte() == prenom; });
}

// The row of the individual's civility article in the extract's civilities: 1 + its number from 0.
int32_t IdentCiviliteImport(const TArticle& individu) {
    RefStsWeb civilite(individu, TArticleDbStsWebSTSEDTIndividu::kCivilite);
    // An individual without a civility gets the largest int32, far beyond the row numbers, and not
    // 0.
    return civilite ? static_cast<int32_t>(civilite->Numero()) : 0x7FFFFFFF;
}

// A known teacher is linked, an unknown one is staged in an open base or created in a new one.
// Other staff are only created during a construction, and only when the function is EDU with a
// grade containing CPE; the rest are set aside in the report.
TErreurStatut* TransfererIndividu(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    using I = TArticleDbStsWebSTSEDTIndividu;
    const std::string nom = a.GetString(I::kNomUsage).substr(0, 30);
    const std::string prenom = a.GetString(I::kPrenom).substr(0, 16);
    const std::string fonction = a.GetString(I::kFonction);
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    const bool existante = b && b->DansBaseExistante;
    if (EstProfesseur(a)) {
        if (const uint32_t n = ProfesseurDeNom(nom, prenom)) {
            Compter(a, "StsWebGenreProfesseurs", &TBilanImportStsWeb::Compte::Trouves);
            return Lier(a, n);
        }
        if (existante) {
            LigneImportProfesseur ligne{};
            ligne.Civilite = IdentCiviliteImport(a);
            ligne.Nom.Affecter(nom);
            ligne.Prenom.Affecter(prenom);
            ligne.NombreOccurrences = 1;
            return Stager(a, ImportProfesseurs, ligne);
        }
        if (!CreerProfesseur(nom, prenom)) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
        // The number is read right after the creation, while the new teacher is current. Looking
        // up the civility moves through other records, so the code returns to this number before
        // modifying.
        const uint32_t n = NumeroCourant(UniteProfesseurs());
        if (const uint32_t civilite = CiviliteIndividu(a); civilite != 0) {
            AllerAuRecordUnite(UniteProfesseurs(), n);
            Professeur p = ProfesseurCourant();
            p.Civilite = civilite;
            ModifierProfesseur(p, false);
        }
        Compter(a, "StsWebGenreProfesseurs", &TBilanImportStsWeb::Compte::Crees);
        return Lier(a, n);
    }
    const bool cpe = fonction == "EDU" && Majuscules(a.GetString(I::kGrade)).find("CPE") != std::string::npos;
    if (existante) {
        // the open base's staff are not matched by this import: said, not dropped
        if (b) b->Ecarter(FormaterTexte(TraduireCle("StsWebRaisonPersonnelNonEnseignant_SS"), {nom, prenom}));
        Compter(a, "StsWebGenrePersonnels", &TBilanImportStsWeb::Compte::Ecartes);
        return nullptr;
    }
    if (cpe) {
        if (CreerAgent(nom, prenom)) {
            // The civility is written while the new agent is still the current record, since the
            // call receives no agent number.
            if (const uint32_t civilite = CiviliteIndividu(a)) ModifierCiviliteAgent(civilite);
            const uint32_t agent = NumeroCourant(UniteAgents());
            const uint32_t f = ChercherDansUnite(UniteFonctions(), [] { return Courant<Fonction>(UniteFonctions()).Nom.Texte() == "CPE"; });
            // The agent is selected again before its function is set. Without a function named CPE
            // in the base, the agent stays without one.
            AllerAuRecordUnite(UniteAgents(), agent);
            if (f) ModifierFonctionAgent(f);
            Compter(a, "StsWebGenrePersonnels", &TBilanImportStsWeb::Compte::Crees);
        }
        return nullptr;
    }
    // DIR is reported and counted as set aside but returns no error, whereas the remaining staff
    // below also produce a transfer error.
    if (fonction == "DIR") {
        if (b) b->Ecarter(FormaterTexte(TraduireCle("StsWebRaisonPersonnelNonEnseignant_SS"), {nom, prenom}));
        Compter(a, "StsWebGenrePersonnels", &TBilanImportStsWeb::Compte::Ecartes);
        return nullptr;
    }
    Compter(a, "StsWebGenrePersonnels", &TBilanImportStsWeb::Compte::Ecartes);
    return Echec(a, FormaterTexte(TraduireCle("StsWebRaisonPersonnelNonEnseignant_SS"), {nom, prenom}));
}

// Finds or creates the discipline by its code, then gives it to the teacher the article refers to.
// The teacher must already be linked, so individuals have to be transferred before disciplines.
TErreurStatut* TransfererDiscipline(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    using D = TArticleDbStsWebSTSEDTDisciplineProfesseur;
    const std::string code = a.GetString(D::kCodeDiscipline).substr(0, 8);
    const std::string libelle = a.GetString(D::kLibelle).substr(0, 15);
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    uint32_t n = ChercherDansUnite(UniteDisciplines(), [&] { return DisciplineCourante().Code.Texte() == code; });
    if (n) {
        // The label is corrected only in an open base. During a construction the first label met
        // for a code is kept, and later articles with that code count as found.
        if (b && b->DansBaseExistante && DisciplineCourante().Libelle.Texte() != libelle) {
            if (!ModifierLibelleDiscipline(libelle)) return Echec(a, TraduireCle("StsWebRaisonModificationRefusee"));
            Compter(a, "StsWebGenreDisciplines", &TBilanImportStsWeb::Compte::MisAJour);
        } else {
            Compter(a, "StsWebGenreDisciplines", &TBilanImportStsWeb::Compte::Trouves);
        }
    } else {
        // An open base is not given new disciplines: an unknown code is refused and named in the
        // report.
        if (b && b->DansBaseExistante) return Echec(a, FormaterTexte(TraduireCle("StsWebRaisonDisciplineInconnue_S"), {code}));
        if (!CreerDiscipline(code, libelle)) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
        // The number comes from a fresh search by code after the creation; a discipline that still
        // cannot be found is treated as a refused creation.
        n = ChercherDansUnite(UniteDisciplines(), [&] { return DisciplineCourante().Code.Texte() == code; });
        if (!n) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
        Compter(a, "StsWebGenreDisciplines", &TBilanImportStsWeb::Compte::Crees);
    }
    if (TErreurStatut* s = Lier(a, n)) return s;
    RefStsWeb individu(a, D::kIndividu);
    // A link of 0 covers both a missing individual and one without a teacher record, such as an
    // agent. The discipline then stays linked without being given to anyone.
    if (const uint32_t professeur = individu.Lien(); professeur != 0) {
        // an equal link is not written again
        const bool deja = SurEnregistrement(UniteProfesseurs(), professeur, [&] {
            return LireDisciplineProfesseurCourant() == code;
        });
        if (!deja && !ModifierDisciplineProfesseur(professeur, n)) return Echec(a, TraduireCle("StsWebRaisonModificationRefusee"));
    }
    return nullptr;
}

// Gives the class number through the reference, 0 when there is none. The comparison is exact, on
// the name as stored.
bool ClasseStsWebDeNom(const std::string& nom, uint32_t& numero) {
    numero = ChercherDansUnite(UniteClasses(), [&] { return ClasseCourante().Nom.Texte() == nom; });
    return numero != 0;
}

// An existing class is linked and left as it is, and an unknown one is staged in an open base.
// Only a class created here goes on to receive its head teacher.
TErreurStatut* TransfererDivision(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    // The full code is kept beside the cut name, because the head teacher's rows are matched on
    // the trimmed code and not on the class name.
    const std::string code = a.GetString(TArticleDbStsWebSTSEDTDivision::kCode);
    const std::string nom = code.substr(0, 30);
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    uint32_t n = 0;
    if (ClasseStsWebDeNom(nom, n)) {
        Compter(a, "StsWebGenreClasses", &TBilanImportStsWeb::Compte::Trouves);
        return Lier(a, n);
    }
    if (b && b->DansBaseExistante) {
        LigneImportClasse ligne{};
        ligne.Nom.Affecter(nom);
        return Stager(a, ImportClasses, ligne);
    }
    if (!CreerClasse(nom)) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
    n = NumeroCourant(UniteClasses());
    Compter(a, "StsWebGenreClasses", &TBilanImportStsWeb::Compte::Crees);
    if (TErreurStatut* s = Lier(a, n)) return s;
    // the head teacher of the division, when the extract names one that came in
    TTable* pp = a.BaseXML ? a.BaseXML->TableDeClasse(TArticleDbStsWebSTSEDTProfesseurPrincipal::Classe()) : nullptr;
    if (!pp) return nullptr;
    // Articles are numbered from 1. ArticleDeNumero returns a held article, so each turn copies
    // what it needs and releases it before continuing or leaving.
    for (uint32_t i = 1; i <= pp->NombreArticles; ++i) {
        TArticle* p = pp->ArticleDeNumero(i, true);
        if (!p) continue;
        const bool meme = p->GetString(TArticleDbStsWebSTSEDTProfesseurPrincipal::kCodeStructure) == RognerFinSconet(code);
        uint32_t professeur = 0;
        if (meme) {
            RefStsWeb individu(*p, TArticleDbStsWebSTSEDTProfesseurPrincipal::kIndividu);
            professeur = individu.Lien();
        }
        p->Relacher();
        if (!meme) continue;
        // The first row with the right code ends the search, even if its teacher has no record;
        // the class then keeps no head teacher from the extract.
        if (professeur) {
            AllerAuRecordUnite(UniteClasses(), n);
            ModifierProfPrincipalClasse(professeur);
        }
        break;
    }
    return nullptr;
}

TErreurStatut* TransfererGroupe(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    const std::string nom = a.GetString(TArticleDbStsWebSTSEDTGroupe::kCode).substr(0, 16);
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    // Goes from name to ident, then from ident to record number, giving 0 if there is no such
    // group. It is called again after the creation to obtain the new group's number.
    const auto numero = [&] {
        const uint32_t ident = GroupeIdentParNom(nom);
        return ident ? GroupeNumeroParIdent(ident) : 0;
    };
    if (const uint32_t n = numero()) {
        Compter(a, "StsWebGenreGroupes", &TBilanImportStsWeb::Compte::Trouves);
        return Lier(a, n);
    }
    if (b && b->DansBaseExistante) {
        LigneImportGroupe ligne{};
        ligne.Nom.Affecter(nom);
        return Stager(a, ImportGroupes, ligne);
    }
    if (!GroupesCreer(nom)) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
    Compter(a, "StsWebGenreGroupes", &TBilanImportStsWeb::Compte::Crees);
    return Lier(a, numero());
}

// The places the file gives each service record (subject, class, group, teacher), its services of
// the same key added: a found service is written once, with that sum.
void CalculerVolumesStsWeb(TBaseDbXMLStsWebTVL& b) {
    using S = TArticleDbStsWebSTSEDTService;
    using E = TArticleDbStsWebSTSEDTEnseignant;
    // Set before anything else, so that an extract without teacher rows is not examined again at
    // each service.
    b.VolumesCalcules = true;
    TTable* enseignants = b.TableDeClasse(E::Classe());
    if (!enseignants) return;
    for (uint32_t i = 1; i <= enseignants->NombreArticles; ++i) {
        TArticle* e = enseignants->ArticleDeNumero(i, true);
        if (!e) continue;
        TBaseDbXMLStsWebTVL::CleService cle{};
        int32_t places = 0;
        {
            // The inner block releases these references before the teacher row itself is released
            // below.
            RefStsWeb service(*e, E::kService);
            RefStsWeb individu(*e, E::kIndividu);
            if (service && individu.Lien()) {
                RefStsWeb matiere(*service.operator->(), S::kMatiere);
                RefStsWeb structure(*service.operator->(), S::kStructure);
                const bool groupe = service->GetBooleen(S::kEstGroupe);
                // The key is subject, class, group, teacher, in that order, with 0 for whichever
                // of class and group does not apply. It uses base record numbers, so it has
                // meaning only once those articles are linked.
                cle = {matiere.Lien(), groupe ? 0 : structure.Lien(), groupe ? structure.Lien() : 0, individu.Lien()};
                places = PlacesDeDuree(service->GetDouble(S::kHeure), GrilleHoraireBase.PlacesParHeure);
            }
        }
        e->Relacher();
        // Incomplete keys are dropped; a teacher without a record leaves the whole key at zero.
        // Two services of the same subject, class and teacher with 8 and 6 places give one entry
        // of 14.
        if (cle[0] && (cle[1] || cle[2])) b.VolumesDuFichier[cle] += places;
    }
}

// Creates or updates one service record per teacher of the service article, so a service shared by
// two teachers gives two records. The article itself holds one link, the last one written.
TErreurStatut* TransfererService(TArticleDbXMLStsWeb& a) {
    const PasStsWeb pas{a};
    using S = TArticleDbStsWebSTSEDTService;
    TBaseDbXMLStsWebTVL* b = BaseDe(a);
    RefStsWeb matiere(a, S::kMatiere);
    RefStsWeb structure(a, S::kStructure);
    const bool groupe = a.GetBooleen(S::kEstGroupe);
    if (!matiere.Lien()) return Echec(a, TraduireCle("StsWebRaisonServiceSansMatiere"));
    if (!structure.Lien()) return Echec(a, TraduireCle("StsWebRaisonServiceSansStructure"));
    const double heures = a.GetDouble(S::kHeure);
    const int32_t places = PlacesDeDuree(heures, GrilleHoraireBase.PlacesParHeure);
    // The report mentions a duration that does not fall on whole even places, and the transfer
    // continues with the rounded value. At 4 places an hour, 1.25 is 5 places, stored as 4, hence
    // a line; 1.50 gives exactly 6 and no line.
    if (b && std::fabs(heures * std::max(1, GrilleHoraireBase.PlacesParHeure) - places) > 1e-6)
        b->Ecarter(FormaterTexte(TraduireCle("StsWebServiceArrondi_SD"), {TexteHeures(heures), int64_t{places}}));
    TTable* enseignants = a.BaseXML ? a.BaseXML->TableDeClasse(TArticleDbStsWebSTSEDTEnseignant::Classe()) : nullptr;
    if (!enseignants) return nullptr;
    for (uint32_t i = 1; i <= enseignants->NombreArticles; ++i) {
        TArticle* e = enseignants->ArticleDeNumero(i, true);
        if (!e) continue;
        uint32_t professeur = 0;
        bool duService = false, avecIndividu = false;
        {
            RefStsWeb service(*e, TArticleDbStsWebSTSEDTEnseignant::kService);
            // Teacher rows point to their service, not the reverse, so the whole table is scanned
            // and rows of other services are skipped.
            duService = service && service->Numero() == a.Numero();
            RefStsWeb individu(*e, TArticleDbStsWebSTSEDTEnseignant::kIndividu);
            avecIndividu = static_cast<bool>(individu);
            professeur = individu.Lien();
        }
        const double heuresAgent = e->GetDouble(TArticleDbStsWebSTSEDTEnseignant::kHeuresAgent);
        e->Relacher();
        if (!duService) continue;
        // A row naming no known individual is reported with its hours, and the next teacher is
        // tried. An individual that exists but has no teacher record refuses the service at that
        // point.
        if (!avecIndividu) {
            if (b) b->Ecarter(FormaterTexte(TraduireCle("StsWebIndividuServiceAbsent_S"), {TexteHeures(heuresAgent)}));
            continue;
        }
        if (!professeur) return Echec(a, TraduireCle("StsWebRaisonServiceSansProfesseur"));
        // a main service, then the base's default presentation
        Service r;
        // Both initialisations come before the fields are set, since they fill the same record.
        ServicesInitialiserEnregistrement(r);
        ServiceInitialiserParDefaut(r);
        r.Matiere = matiere.Lien();
        (groupe ? r.Groupe : r.Classe) = structure.Lien();
        r.Professeur = professeur;
        r.VolumeHoraire = static_cast<uint32_t>(places);
        if (b) {
            // The sums are computed at the first service that needs them, not earlier: the
            // subjects, structures and teachers they are keyed on must be linked by then.
            if (!b->VolumesCalcules) CalculerVolumesStsWeb(*b);
            // Same field order as in CalculerVolumesStsWeb. The sum for the whole file replaces
            // this service's own places, so the first service of a key already writes the final
            // volume.
            const auto v = b->VolumesDuFichier.find({r.Matiere, r.Classe, r.Groupe, r.Professeur});
            if (v != b->VolumesDuFichier.end()) r.VolumeHoraire = static_cast<uint32_t>(v->second);
        }
        if (ServicesTrouver(true, r.Matiere, r.Classe, r.Groupe, r.Professeur)) {
            const uint32_t n = NumeroCourant(UniteServices());
            // hours add up within the file only: a service the base had takes the file's sum, written
            // once, and an equal one is not written again
            if (b && b->ServicesDeCetImport.count(n)) {
                if (TErreurStatut* s = Lier(a, n)) return s;
                continue;
            }
            const uint32_t volume = r.VolumeHoraire;
            if (volume != ServiceCourant().VolumeHoraire) {
                if (!ModifierVolumeHoraireService(volume)) return Echec(a, TraduireCle("StsWebRaisonModificationRefusee"));
                Compter(a, "StsWebGenreServices", &TBilanImportStsWeb::Compte::MisAJour);
            } else {
                Compter(a, "StsWebGenreServices", &TBilanImportStsWeb::Compte::Trouves);
            }
            if (b) b->ServicesDeCetImport.insert(n);
            if (TErreurStatut* s = Lier(a, n)) return s;
            continue;
        }
        if (!ServicesCreer(r, nullptr, false)) return Echec(a, TraduireCle("StsWebRaisonCreationRefusee"));
        const uint32_t n = NumeroCourant(UniteServices());
        // A service created here is remembered like an updated one, so that the next service with
        // its key is not compared or counted again.
        if (b) b->ServicesDeCetImport.insert(n);
        Compter(a, "StsWebGenreServices", &TBilanImportStsWeb::Compte::Crees);
        if (TErreurStatut* s = Lier(a, n)) return s;
    }
    return nullptr;
}

// ---- after the correspondence screens: the staged rows' articles take the record they stand for

template <class Ligne>
void RelierLignes(TBaseDbXMLStsWebTVL& base, TTableDbXML& table, TTableStockage* store,
                  const std::function<uint32_t(const Ligne&)>& numero) {
    // No list means nothing was staged for this store, and there is no article to link.
    const auto it = base.ArticlesDesLignes.find(store);
    if (it == base.ArticlesDesLignes.end()) return;
    ParcourirLignesImport<Ligne>(store, kIndexImportIdent, [&](const Ligne& ligne) {
        // Ident is checked before it is used as an index, since the list holds one article per
        // staged row, counted from 1.
        if (ligne.Ident < 1 || static_cast<size_t>(ligne.Ident) > it->second.size()) return false;
        const uint32_t n = numero(ligne);
        TArticle* a = table.ArticleDeNumero(it->second[static_cast<size_t>(ligne.Ident) - 1], true);
        if (!a) return false;
        // Lier's status belongs to the caller; here it is released without being reported, and
        // deleting a null one does nothing.
        if (n) delete Lier(static_cast<TArticleDbXML&>(*a), n);
        a->Relacher();
        return false;
    });
}

// Staged rows keep an ident, whereas articles are linked by record number. The search makes the
// record current and its number is read from there; an ident of 0 means no choice was made.
uint32_t NumeroParIdent(const TUniteTable& unite, bool (*trouver)(uint32_t), uint32_t ident) {
    return ident && trouver(ident) ? NumeroCourant(unite) : 0;
}

} // namespace

// The steps of the correspondence screen's "Valider" for what it has no counterpart for.
void CreerProfesseursStsWebSansCorrespondant() {
    ParcourirLignesImport<LigneImportProfesseur>(ImportProfesseurs, kIndexImportIdent, [](const LigneImportProfesseur& l) {
        // The name is searched again for each row because this same walk may have created it. If
        // rows 4 and 9 carry the same name, row 4 creates the teacher and row 9 finds it.
        if (l.Professeur == 0 && !ProfesseurDeNom(l.Nom.Texte(), l.Prenom.Texte())) CreerProfesseur(l.Nom.Texte(), l.Prenom.Texte());
        return false;
    });
}

void CreerMatieresStsWebSansCorrespondant() {
    ParcourirLignesImport<LigneImportMatiere>(ImportMatieres, kIndexImportIdent, [](const LigneImportMatiere& l) {
        // Only rows the screen left at 0 are considered, and the search by label and code prevents
        // a second subject when two rows are equal.
        if (l.Matiere == 0 && !MatieresChercherParLibelleEtCode(l.Libelle.Texte(), l.Code.Texte()))
            CreerMatiere(l.Libelle.Texte(), l.Code.Texte(), 0, l.Couleur, false);
        return false;
    });
}

// ---- the report

std::vector<LigneBilanImprimee> TBilanImportStsWeb::Lignes() const {
    // Builds the report in two parts, counts by kind and then details, each opened by a line whose
    // last field is true. When there are no details, one line says so.
    std::vector<LigneBilanImprimee> lignes;
    lignes.push_back({TraduireCle("StsWebBilanComptes"), {}, true});
    for (const auto& [genre, c] : Comptes)
        lignes.push_back({FormaterTexte(TraduireCle("StsWebBilanCompte_SDDDD"),
                                        {TraduireCle(genre), int64_t{c.Crees}, int64_t{c.Trouves}, int64_t{c.MisAJour}, int64_t{c.Ecartes}}),
                          {}, false});
    lignes.push_back({TraduireCle("StsWebBilanDetails"), {}, true});
    if (Details.empty()) lignes.push_back({TraduireCle("StsWebBilanAucunDetail"), {}, false});
    for (const LigneBilanImprimee& d : Details) lignes.push_back(d);
    return lignes;
}

// ---- the import base

TBaseDbXMLStsWebTVL::TBaseDbXMLStsWebTVL() = default;
// The wait window is created on demand and belongs to this object, so it goes away with it.
TBaseDbXMLStsWebTVL::~TBaseDbXMLStsWebTVL() { delete fenetre_; }

TFichePatience* TBaseDbXMLStsWebTVL::FenetreAttente() {
    // Created at the first call and reused afterwards, whichever of TransfererTables or Avancer
    // asks first.
    if (!fenetre_)
        fenetre_ = CreerFichePatience(TraduireCle("StsWebAttenteTitre"), TraduireCle("StsWebAttentePreparation"), true, false,
                                      AvecTraces, false);
    return fenetre_;
}

void TBaseDbXMLStsWebTVL::Avancer() {
    // Capped at the maximum: some kinds move the gauge without being counted in it, so there can
    // be more steps than the total.
    if (TFichePatience* f = FenetreAttente()) f->DefinirPosition(std::min(f->Position + 1, f->Maximum));
}

void TBaseDbXMLStsWebTVL::Ecarter(const std::string& texte) {
    // During an article's transfer the source is the file name with the article's line; otherwise
    // the file name alone.
    Bilan.Details.push_back({texte, ArticleEnTransfert ? FormaterTexte(TraduireCle("StsWebBilanSource_SD"),
                                                                       {fichier_, int64_t{LigneArticle(ArticleEnTransfert)}})
                                                       : fichier_,
                             false});
}

void TBaseDbXMLStsWebTVL::Compter(const char* genre, int32_t TBilanImportStsWeb::Compte::*champ) {
    // The index access adds the kind at its first count, so kinds that were never counted do not
    // have to be listed beforehand.
    if (genre && champ) ++(Bilan.Comptes[genre].*champ);
}

void TBaseDbXMLStsWebTVL::Signaler(const TErreurStatut* statut) {
    // a transfer's failure was kept with its reason already; the others (a reference the file
    // lacks, read before the transfer) are kept here
    if (statut && !transfertEnCours_ && statut->EstAvertissement()) Bilan.Details.push_back({statut->GetMessage(), fichier_, false});
    TBaseDbXMLStsWeb::Signaler(statut);
}

bool TBaseDbXMLStsWebTVL::ChoisirFichierExtrait(std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier) {
    std::string chemin;
    // The choices start from their defaults and the exclusions are rebuilt below, so nothing is
    // carried over from an earlier dialog.
    Choix = {};
    if (fichiers.empty() || !EcransImportStsWeb.ChoisirFichier(dossier, chemin, Choix)) return false;
    fichiers.front()->Chemin = chemin;
    fichiers.front()->Selectionne = true;
    fichier_ = TUtilitairesSAX::NomSeul(chemin);
    articlesExclus_.clear();
    const auto exclure = [this](std::initializer_list<ClasseRef> classes) { articlesExclus_.insert(classes); };
    // Unticking a box excludes the article classes of that kind from the transfer. Services still
    // depend on the others: with classes unticked and services ticked, a class service finds no
    // linked structure and is refused.
    if (!Choix.Mef)
        exclure({TArticleDbStsWebSTSEDTMef::Classe(), TArticleDbStsWebSTSEDTProgramme::Classe(),
                 TArticleDbStsWebSTSEDTMefAppartenance::Classe()});
    if (!Choix.Enseignants)
        exclure({TArticleDbStsWebSTSEDTIndividu::Classe(), TArticleDbStsWebSTSEDTProfesseurPrincipal::Classe()});
    if (!Choix.Classes) exclure({TArticleDbStsWebSTSEDTDivision::Classe()});
    if (!Choix.Services) exclure({TArticleDbStsWebSTSEDTService::Classe()});
    if (!Choix.Groupes) exclure({TArticleDbStsWebSTSEDTGroupe::Classe()});
    return true;
}

// A construction closes the open base only now, its file read and checked: a refused file leaves
// the open base as it was.
bool TBaseDbXMLStsWebTVL::ConfirmerTransfert() {
    if (DansBaseExistante) return true;
    // The path is taken before closing, because Importer needs it to reopen the base after an
    // abandon. It stays empty when no base was open.
    baseFermee_ = BaseChargee() ? CheminBase : std::string();
    if (BaseChargee() && !FermerBaseApresConfirmation()) return false;
    CreerBaseVide();
    // Set only once the new base exists. If the user declines to close the open base, the flag
    // stays false and Importer leaves that base alone.
    baseCreee_ = true;
    return true;
}

// Runs after each table. If the table left staged rows, it opens the correspondence screen, then
// links the articles to the records chosen or created there. This must be finished before the next
// table, whose articles may refer to these.
TErreurStatut* TBaseDbXMLStsWebTVL::ApresTable(TTableDbXML& table) {
    const ClasseRef c = table.ClasseArticle;
    struct Ecran {
        ClasseRef Classe;
        TTableStockage* Store;
        uint8_t Genre;
    };
    const Ecran ecrans[] = {{TArticleDbStsWebSTSEDTMatiere::Classe(), ImportMatieres, kGenreMatieres},
                            {TArticleDbStsWebSTSEDTIndividu::Classe(), ImportProfesseurs, kGenreProfesseurs},
                            {TArticleDbStsWebSTSEDTDivision::Classe(), ImportClasses, kGenreClasses},
                            {TArticleDbStsWebSTSEDTGroupe::Classe(), ImportGroupes, kGenreGroupes}};
    for (const Ecran& e : ecrans) {
        // Rows are staged only when importing into an open base, so a construction passes through
        // without a screen. Staged civilities have no entry in this list and open none either.
        if (e.Classe != c || !e.Store || NombreLignesImport(e.Store) == 0) continue;
        if (EcransImportStsWeb.MettreEnCorrespondanceRessources(e.Genre) == kCorrespondanceStsWebAnnulee)
            return new TErreurStatut(TraduireCle("StsWebCorrespondanceAnnulee"), TErreurStatut::kAbandon);
        const char* genre = e.Genre == kGenreMatieres     ? "StsWebGenreMatieres"
                            : e.Genre == kGenreProfesseurs ? "StsWebGenreProfesseurs"
                            : e.Genre == kGenreClasses     ? "StsWebGenreClasses"
                                                           : "StsWebGenreGroupes";
        int32_t relies = 0;
        // Returns its argument unchanged, so a lookup can be counted and handed back in one
        // expression.
        const auto compter = [&](uint32_t n) {
            if (n) ++relies;
            return n;
        };
        switch (e.Genre) {
        case kGenreMatieres:
            RelierLignes<LigneImportMatiere>(*this, table, e.Store, [&](const LigneImportMatiere& l) {
                // The ident chosen on the screen comes first. When it is 0 or no longer found, the
                // search by label and code picks up a subject created for the row, for instance by
                // CreerMatieresStsWebSansCorrespondant.
                if (const uint32_t n = NumeroParIdent(UniteMatieres(), &MatieresTrouverParIdent, l.Matiere)) return compter(n);
                return compter(MatieresChercherParLibelleEtCode(l.Libelle.Texte(), l.Code.Texte()) ? NumeroCourant(UniteMatieres()) : 0);
            });
            break;
        case kGenreProfesseurs:
            RelierLignes<LigneImportProfesseur>(*this, table, e.Store, [&](const LigneImportProfesseur& l) {
                if (const uint32_t n = NumeroParIdent(UniteProfesseurs(), &ProfesseursTrouverParIdent, l.Professeur)) return compter(n);
                return compter(ProfesseurDeNom(l.Nom.Texte(), l.Prenom.Texte()));
            });
            break;
        case kGenreClasses:
            RelierLignes<LigneImportClasse>(*this, table, e.Store, [&](const LigneImportClasse& l) {
                if (const uint32_t n = NumeroParIdent(UniteClasses(), &ClassesTrouverParIdent, l.Classe)) return compter(n);
                uint32_t n = 0;
                return compter(ClasseStsWebDeNom(l.Nom.Texte(), n) ? n : 0);
            });
            break;
        default:
            RelierLignes<LigneImportGroupe>(*this, table, e.Store, [&](const LigneImportGroupe& l) {
                // A group chosen on the screen wins; otherwise the name gives the ident. Either
                // way the ident is converted to a record number for the link.
                const uint32_t ident = l.Groupe ? l.Groupe : GroupeIdentParNom(l.Nom.Texte());
                return compter(ident ? GroupeNumeroParIdent(ident) : 0);
            });
            break;
        }
        // Staged rows are counted here and not when they were staged. Those that obtained a record
        // are added to the created column, whether the screen matched them or created them.
        Bilan.Comptes[genre].Crees += relies;
    }
    return nullptr;
}

TErreurStatut* TBaseDbXMLStsWebTVL::TransfererChaqueTable() {
    for (TTable* t : Tables) {
        auto* table = dynamic_cast<TTableDbXML*>(t);
        // Tables of another type and kinds unticked in the dialog are skipped whole, including
        // their correspondence screen.
        if (!table || ArticleExclu(table->ClasseArticle)) continue;
        TErreurStatut* s = table->AvantTransfert(*this);
        if (s) SignalerEtLiberer(s);
        s = table->Transferer(*this);
        // Only an error or an abandon stops the run, and its status passes to the caller. Other
        // statuses are freed here and the next table follows.
        if (s && (s->EstErreur() || s->EstAbandon())) return s;
        delete s;
        if (TErreurStatut* apres = ApresTable(*table)) return apres;
    }
    return nullptr;
}

TErreurStatut* TBaseDbXMLStsWebTVL::TransfererTables() {
    TFichePatience* f = FenetreAttente();
    if (f) {
        f->Show();
        f->DefinirTexte(TraduireCle("StsWebImportDansTavelin"));
        uint32_t maximum = 0;
        // the school year, the subjects and the services move the gauge without being counted
        const std::set<ClasseRef> horsCompte = {TArticleDbStsWebSTSEDTAnneeScolaire::Classe(), TArticleDbStsWebSTSEDTMatiere::Classe(),
                                                TArticleDbStsWebSTSEDTService::Classe(), TArticleDbStsWebSTSEDTEnseignant::Classe()};
        for (ClasseRef c : ClassesStsWeb())
            if (!horsCompte.count(c))
                if (TTable* t = TableDeClasse(c)) maximum += t->NombreArticles;
        // The count is unsigned, so it is limited to the largest int32 before the conversion.
        f->Maximum = static_cast<int32_t>(std::min<uint32_t>(maximum, 0x7FFFFFFF));
        f->DefinirPosition(0);
    }
    // All or nothing: every table comes back to this mark when the transfer does not end well.
    MarquerCrochetBase();
    // Signaler reads this flag: while it is set, warnings are not added to the details again,
    // since Echec has already kept their reason.
    transfertEnCours_ = true;
    abandonne_ = false;
    try {
        TErreurStatut* s = TransfererChaqueTable();
        if (s && (s->EstErreur() || s->EstAbandon())) {
            abandonne_ = true;
            // The message is copied before the status is deleted below.
            motifAbandon_ = s->GetMessage();
        }
        delete s;
    } catch (...) {
        abandonne_ = true;
        motifAbandon_ = TraduireCle("StsWebTransfertInterrompu");
    }
    transfertEnCours_ = false;
    if (!abandonne_) {
        try {
            // Written last, and only after a successful transfer, because going back to the mark
            // does not restore these parameters. If the writing throws, the tables are brought
            // back all the same.
            AdministrationDonnees.EcrireEtablissementExtraitPersonnel(Etablissement);
        } catch (...) {
            abandonne_ = true;
            motifAbandon_ = TraduireCle("StsWebTransfertInterrompu");
        }
    }
    if (abandonne_) RevenirAuCrochetBaseMarque();
    else OublierCrochetBaseMarque();
    if (f) f->hide();
    // The return value does not carry the failure: abandonne_ and motifAbandon_ hold it until
    // Importer reads them.
    return nullptr;
}

TErreurStatut* TBaseDbXMLStsWebTVL::LireFichiers(bool& abandon) {
    TErreurStatut* s = TBaseDbXMLStsWeb::LireFichiers(abandon);
    // Remembered here so that Importer can tell a stopped reading from a failed transfer and avoid
    // a second message.
    if (s || abandon) lectureArretee_ = true;
    return s;
}

// Runs the whole import and settles its outcome. On return, abandon is true if the reading stopped
// or the transfer was undone. All state from an earlier run is cleared first, so old volumes or
// staged rows cannot mix with the new ones.
void TBaseDbXMLStsWebTVL::Importer(bool& abandon) {
    abandon = false;
    abandonne_ = false;
    lectureArretee_ = false;
    motifAbandon_.clear();
    Bilan = {};
    Etablissement = {};
    ServicesDeCetImport.clear();
    VolumesDuFichier.clear();
    VolumesCalcules = false;
    ArticlesDesLignes.clear();
    {
        // the bracket of an import into the open base; a construction's new base is dropped whole
        std::unique_ptr<TCrochetTable> crochet = DansBaseExistante ? std::make_unique<TCrochetTable>() : nullptr;
        // Frees the staging stores on every way out, including an exception or a creation that
        // only half succeeded. Declared after the bracket, it is destroyed before it.
        struct Stockages {
            bool Crees = StockagesImportCreer() && CreerChangementsClasses();
            ~Stockages() {
                StockagesImportLiberer();
                LibererChangementsClasses();
            }
        } stockages;
        if (!stockages.Crees) {
            // No reason is set here, so the final message consists of its general sentence alone.
            abandonne_ = true;
        } else {
            try {
                TBaseDbXMLStsWeb::Importer(abandon);
            } catch (...) {
                // An abandon already recorded keeps its own reason; the general one is used only
                // when nothing was noted before the exception.
                if (!abandonne_) {
                    abandonne_ = true;
                    motifAbandon_ = TraduireCle("StsWebTransfertInterrompu");
                }
            }
        }
    }
    // This runs after the inner block, once the stores are freed. baseCreee_ restricts it to a
    // construction that really replaced the base; an open base has already been brought back to
    // its mark.
    if (abandonne_ && baseCreee_) {
        // the new base goes unwritten; the base the construction closed comes back
        FermerBase();
        if (!baseFermee_.empty()) OuvrirBase(baseFermee_, false);
    }
    // a refused reading was said by the reading itself; a cancelled dialog says nothing
    if (lectureArretee_ && !abandonne_) abandon = true;
    if (!abandonne_) return;
    abandon = true;
    std::string texte = TraduireCle("StsWebImportAbandonne");
    if (!motifAbandon_.empty()) texte += "\r\n" + motifAbandon_;
    AfficherMessage(true, texte, TraduireCle("StsWebAttenteTitre"), gmInformation, mbOK);
}

// ---- the commands

bool ImporterDepuisExtraitPersonnel(bool dansBaseExistante) {
    auto base = std::make_unique<TBaseDbXMLStsWebTVL>();
    base->DansBaseExistante = dansBaseExistante;
    bool abandon = false;
    base->Importer(abandon);
    // A construction also requires a base to be open at the end, since the history line is written
    // into it.
    const bool importe = !abandon && (dansBaseExistante || BaseChargee());
    if (importe) {
        AjouterInformationBase(kGenreHistoriqueStsWeb, dansBaseExistante ? "1" : "0", double(Maintenant()));
        EcransImportStsWeb.AfficherBilan(base->Bilan.Lignes());
    }
    // Destroyed before returning, after its report has been used, so the wait window is gone when
    // the caller saves or refreshes the view.
    base.reset();
    return importe;
}

// Registers the article classes, then one transfer function for each class in the list. Teacher
// rows of services have no entry: TransfererService and CalculerVolumesStsWeb read them directly.
// Head teachers only move the gauge here, as TransfererDivision reads their table.
void InitialiserTransfertStsWeb() {
    InitialiserArticlesStsWeb();
    const std::pair<ClasseRef, TransfertArticleStsWeb> transferts[] = {
        {TArticleDbStsWebSTSEDTUaj::Classe(), TransfererUaj},
        {TArticleDbStsWebSTSEDTUajAcademie::Classe(), TransfererAcademie},
        {TArticleDbStsWebSTSEDTAnneeScolaire::Classe(), TransfererAnneeScolaire},
        {TArticleDbStsWebSTSEDTTypeAHE::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTCivilite::Classe(), TransfererCivilite},
        {TArticleDbStsWebSTSEDTMefStat4::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTTauxPond::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTModCours::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTContrat::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTMatiere::Classe(), TransfererMatiere},
        {TArticleDbStsWebSTSEDTMef::Classe(), TransfererMef},
        {TArticleDbStsWebSTSEDTMefAppartenance::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTProgramme::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTIndividu::Classe(), TransfererIndividu},
        {TArticleDbStsWebSTSEDTProfesseurPrincipal::Classe(), PasSeul},
        {TArticleDbStsWebSTSEDTDisciplineProfesseur::Classe(), TransfererDiscipline},
        {TArticleDbStsWebSTSEDTDivision::Classe(), TransfererDivision},
        {TArticleDbStsWebSTSEDTGroupe::Classe(), TransfererGroupe},
        {TArticleDbStsWebSTSEDTService::Classe(), TransfererService},
        {TArticleDbStsWebSTSEDTDivisionAppartenance::Classe(), PasSeul},
    };
    for (const auto& [c, t] : transferts) EnregistrerTransfertStsWeb(c, t);
}

} // namespace tvl
