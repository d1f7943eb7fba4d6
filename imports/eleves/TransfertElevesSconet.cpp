/*
 * Turns the staged pupils and the records hanging from them into records of the school base. A
 * pupil article is searched for among the base's pupils, else proposed as one of them, else
 * created, and the resulting record number is stored in the article. Previous-year and option
 * articles follow that number, so the pupils must be transferred before them; structure articles
 * search for the pupil again. Class moves, group memberships and options are queued during the
 * walk and settled by their table's ApresTransfert. The helpers pass results through the tables'
 * current records, so the order of calls matters.
 */
#include "imports/eleves/TransfertElevesSconet.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/DonneesCommunesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/StructuresSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "objectdb/Traduction.h"
#include "tables/notes/ChangementsClasses.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleDbSconetBEEEleveEleveTVL, TArticleDbSconetBEEEleveEleve, &CreerInstance<TArticleDbSconetBEEEleveEleveTVL>)
TVL_DEFINIR_CLASSE(TArticleDbSconetBEEEleveScolariteAnDernierTVL, TArticleDbSconetBEEEleveScolariteAnDernier,
                   &CreerInstance<TArticleDbSconetBEEEleveScolariteAnDernierTVL>)
TVL_DEFINIR_CLASSE(TArticleDbSconetBEEEleveOptionEleveTVL, TArticleDbSconetBEEEleveOptionEleve,
                   &CreerInstance<TArticleDbSconetBEEEleveOptionEleveTVL>)
TVL_DEFINIR_CLASSE(TArticleDbSconetBEEEleveStructureTVL, TArticleDbSconetBEEEleveStructures,
                   &CreerInstance<TArticleDbSconetBEEEleveStructureTVL>)
TVL_DEFINIR_CLASSE(TTableDbXMLSconetEleveOptionTVL, TTableDbXMLSconet)

namespace {

// ---- the staging columns, by the name their class's table gives them

int32_t Colonne(const TArticle& a, const char* propriete) {
    // Columns are numbered from 1, so the first entry of the description gives 1. An unknown
    // property, or an article without a description, throws, so a misspelt name cannot read
    // another column.
    const auto* decrit = dynamic_cast<const TArticleDbXMLSconetDecrit*>(&a);
    if (decrit) {
        const auto& colonnes = decrit->Description().Colonnes;
        for (size_t i = 0; i < colonnes.size(); ++i)
            if (std::strcmp(colonnes[i].Propriete, propriete) == 0) return static_cast<int32_t>(i + 1);
    }
    throw std::logic_error(std::string("colonne inconnue : ") + propriete);
}

std::string Texte(const TArticle& a, const char* propriete) { return a.GetString(Colonne(a, propriete)); }
double Date(const TArticle& a, const char* propriete) { return a.GetDateTime(Colonne(a, propriete)); }
// Cuts to the width of a field of the base; a shorter text comes back whole. Searches must cut to
// the same width as the writes, or a long name would not be found again.
std::string Couper(const std::string& texte, size_t n) { return texte.substr(0, n); }

// A referenced staging article, held for the scope; empty when the reference names no row.
class Reference {
public:
    // Takes charge of the reference obtained and gives it up at once when the article has the null
    // number, so that testing the object is enough to know whether there is a row.
    Reference(const TArticle& a, const char* propriete) : article_(a.GetReference(Colonne(a, propriete))) {
        if (article_ && article_->Numero() == kIndiceArticleNul) {
            article_->Relacher();
            article_ = nullptr;
        }
    }
    // Takes over an article the caller already holds, null included; the caller must not release
    // it as well.
    explicit Reference(TArticle* article) : article_(article) {
        if (article_ && article_->Numero() == kIndiceArticleNul) {
            article_->Relacher();
            article_ = nullptr;
        }
    }
    ~Reference() {
        if (article_) article_->Relacher();
    }
    // A copy would release the same article twice.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    explicit operator bool() const { return article_ != nullptr; }
    TArticle* operator->() const { return article_; }
    TArticle& operator*() const { return *article_; }
    // Without an article the text is empty, so callers read columns without testing first. The
    // qualified call is needed because this member hides the free function of the same name.
    std::string Texte(const char* propriete) const { return article_ ? tvl::Texte(*article_, propriete) : std::string(); }
    // The record of the base the article became, 0 when none.
    uint32_t Lien() const { return article_ ? article_->GetCardinal(TArticleDbXML::kNumeroArticleTableQa) : 0; }

private:
    TArticle* article_;
};

// The staging article of that key, or none; its lookup reports nothing.
TArticle* ArticleStaging(const std::string& cle, ClasseRef classe, TBaseDbXML& base) {
    // A missing key is an ordinary case here, so the status is freed unread. The article may still
    // be one with the null number, which Reference sorts out.
    TErreurStatut* statut = nullptr;
    TArticle* a = TConversionBaseDbXML::ArticleDeCle(cle, classe, false, base, statut);
    delete statut;
    return a;
}

// Null for another kind of base. Callers then do without the report and the import's options.
TBaseDbXMLSconetTVL* BaseTransfert(TBaseDbXML* base) { return dynamic_cast<TBaseDbXMLSconetTVL*>(base); }

void Rejeter(TBaseDbXML* base, const std::string& cle, const std::string& identite) {
    if (TBaseDbXMLSconetTVL* b = BaseTransfert(base)) b->Rejeter(FormaterTexte(TraduireCle(cle), {identite}));
}

std::string IdentiteArticle(const TArticle& eleve) {
    return Texte(eleve, "Nom") + " " + Texte(eleve, "Prenom") + " (" + Texte(eleve, "EleveId") + ")";
}

double PremierJour() { return PremiereDateAnneeRelations(); }

uint32_t Courant(const TUniteTable& unite) { return NumeroCourant(unite); }

// The class of that name, else the one the timetable correspondences give it; 0 when none.
uint32_t ClasseDeNom(const std::string& code) {
    static const uint32_t indexNom = DescriptionClasses().IndexNom;
    const std::string nom = Couper(code, 30);
    if (!nom.empty()) {
        TPositionSauvee position(UniteClasses().Table());
        // The current record serves as the search key, so the position has to be saved before this
        // line.
        ClasseCourante().Nom.Affecter(nom);
        if (UniteClasses().Chercher(indexNom) && ClasseCourante().Nom.Texte() == nom) return Courant(UniteClasses());
    }
    if (std::optional<uint32_t> ident = ChercherCorrespondanceVyx(Couper(code, 25), "", kCorrespondanceClasse); ident && *ident != 0)
        return ClasseHandleDIdent(*ident);
    return 0;
}

// Same course as ClasseDeNom, with group names cut to 16.
uint32_t GroupeDeNom(const std::string& code) {
    {
        TPositionSauvee position(UniteGroupes().Table());
        if (GroupesTrouverParNom(Couper(code, 16))) return Courant(UniteGroupes());
    }
    if (std::optional<uint32_t> ident = ChercherCorrespondanceVyx(Couper(code, 25), "", kCorrespondanceGroupe); ident && *ident != 0)
        return GroupeNumeroParIdent(*ident);
    return 0;
}

// The MEF of a staging MEF article, created or found, the article linked to it; 0 when none.
uint32_t MefDeArticle(TArticle& mef) {
    const std::string formation = Couper(Texte(mef, "Formation"), 6), specialite = Couper(Texte(mef, "Specialite"), 6);
    // If the creation does not succeed, the MEF is looked for by its two codes. Both ways leave
    // the table on the row whose number is read next.
    if (!CreerMef(formation, specialite, Couper(Texte(mef, "LibelleEdition"), 40)) && !MefsChercherParCodes(formation, specialite))
        return 0;
    const uint32_t n = Courant(UniteMefs());
    // The article is rewritten only when its link changes, as many pupils can refer to the same
    // MEF.
    if (mef.GetCardinal(TArticleDbXML::kNumeroArticleTableQa) != n) {
        mef.SetCardinal(TArticleDbXML::kNumeroArticleTableQa, n);
        delete mef.Modifier();
    }
    return n;
}

// Compares the raw bytes, so a difference in a single field is enough. The images given to
// EcrireEleve start as copies of the current record for that reason.
bool MemeEnregistrement(const Eleve& a, const Eleve& b) { return std::memcmp(&a, &b, sizeof(Eleve)) == 0; }

// The pupil record stands on the current pupil; nothing is written when it is the image already.
bool EcrireEleve(const Eleve& image, bool reprendre) {
    if (MemeEnregistrement(image, EleveCourant())) return true;
    return ModifierEleve(image, reprendre);
}

// The pupil the staging pupil article designates, the pupils table on him; 0 when none. The pupil
// table's names without accents serve again (a pupil created since is found by its exact identity).
uint32_t EleveDeLArticle(const TArticle& eleve, const TBaseDbXML* importation) {
    // a pupil left out at the reading has none of his records written, his class neither
    if (importation && importation->EstEcarte(eleve)) return 0;
    // The cast gives null when the article stands in another kind of table; the search then walks
    // the base's pupils instead of using the map.
    const auto* table = dynamic_cast<const TTableDbXMLSconetEleveTVL*>(eleve.Table());
    if (!TrouverEleveExistant(Texte(eleve, "IdNational"), Texte(eleve, "Nom"), Texte(eleve, "Prenom"), Date(eleve, "DateNaiss"),
                              table ? &table->IdentitesSansAccents : nullptr))
        return 0;
    return Courant(UniteEleves());
}

// A current pupil whose identity differs from the file's by the case of its letters only; 0 when
// none. He is neither found nor proposed by the other rules, and a new pupil of his identity would
// be refused: he is proposed.
uint32_t EleveDifferantParLaCasse(const std::string& nom, const std::string& prenom, double date) {
    // What the search returns is not used: a row reached is enough, and its date, name and first
    // name are then compared here. Pupils marked Historique are left aside. The saved position
    // means the caller gets a number, not a table standing on the pupil.
    TPositionSauvee position(UniteEleves().Table());
    ElevesTrouverParNomPrenomDate(Couper(nom, 25), Couper(prenom, 25), date);
    if (!((StockageStatut == 1 || StockageStatut == 2) && StockageNumeroRecordCourant(UniteEleves().Table()) != 0)) return 0;
    const Eleve& e = EleveCourant();
    if (e.Historique || e.DateNaissance != date) return 0;
    if (ChainesDifferentes(e.Nom.Texte(), Couper(nom, 25)) || ChainesDifferentes(e.Prenom.Texte(), Couper(prenom, 25))) return 0;
    return Courant(UniteEleves());
}

} // namespace

// ---- shared routines

std::string GarderChiffres(const std::string& texte) {
    // Drops spaces, dots and signs: "06 12-34" gives "061234", and a leading "+" is lost too.
    std::string s;
    for (char c : texte)
        if (c >= '0' && c <= '9') s += c;
    return s;
}

namespace {

// The current pupil answers steps 3 to 5.
bool IdentiteConvient(const std::string& nom, const std::string& prenom, double dateNaissance) {
    // The names are compared without accents, the file's one cut to 25 like the stored one. The
    // first name may match either the normalised form or the stored form, and the birth date must
    // be equal.
    const Eleve& e = EleveCourant();
    if (ChaineEnAscii(e.Nom.Texte()) != ChaineEnAscii(Couper(nom, 25))) return false;
    std::string normalise, stocke;
    LirePrenomNormaliseEleveCourant(normalise);
    FormaterNomEleveCourant(1, stocke);
    if (ChainesDifferentes(prenom, normalise) && ChainesDifferentes(prenom, stocke)) return false;
    return e.DateNaissance == dateNaissance;
}

// Tells whether the last search left the table on a row, not whether that row is the right one;
// IdentiteConvient decides that.
bool EleveAtteint() {
    return (StockageStatut == 1 || StockageStatut == 2) && StockageNumeroRecordCourant(UniteEleves().Table()) != 0;
}

} // namespace

// Tries three ways in turn: the national number, the exact identity, then the name without
// accents. A national number that is found settles the matter with no look at the name or the
// date. On true the pupils table stands on the pupil, which callers rely on to read his number; on
// false its position means nothing.
bool TrouverEleveExistant(const std::string& numeroNational, const std::string& nom, const std::string& prenom,
                          double dateNaissance, const std::multimap<std::pair<std::string, double>, uint32_t>* sansAccents) {
    if (!RognerSconet(numeroNational).empty() && ElevesTrouverParNumeroNational(Couper(RognerSconet(numeroNational), 13)))
        return true;
    {
        ElevesTrouverParNomPrenomDate(Couper(nom, 25), Couper(prenom, 25), dateNaissance);
        if (EleveAtteint() && IdentiteConvient(nom, prenom, dateNaissance)) return true;
    }
    // The same tests on the pupils whose name is the same without accents.
    std::vector<uint32_t> candidats;
    // Cut first, then stripped of accents, as the map's keys come from names already stored at
    // that width.
    const std::string ascii = ChaineEnAscii(Couper(nom, 25));
    if (sansAccents) {
        auto [debut, fin] = sansAccents->equal_range({ascii, dateNaissance});
        for (auto it = debut; it != fin; ++it) candidats.push_back(it->second);
    } else {
        // Without the map, the same candidates come from a walk of the pupils. They are gathered
        // first and tested afterwards, so the table is not moved in the middle of the walk.
        ParcourirIndex(UniteEleves(), 0, [&] {
            if (EleveCourant().DateNaissance == dateNaissance && ChaineEnAscii(EleveCourant().Nom.Texte()) == ascii)
                candidats.push_back(Courant(UniteEleves()));
            return false;
        });
    }
    // The map dates from before the transfer, so a number is checked to exist still before the
    // table goes to it. The first candidate that fits wins.
    for (uint32_t n : candidats)
        if (EnregistrementExiste(UniteEleves(), n) && StockageAllerAuRecord(UniteEleves().Table(), n) &&
            IdentiteConvient(nom, prenom, dateNaissance))
            return true;
    return false;
}

// Finds the pupil's first staged structure row through the index of the structures table, and
// gives its class if that row is a division. No table, no row, a row of another pupil or a group
// as first row all give 0.
uint32_t ClasseDuFichier(TBaseDbXML& base, const TArticle& eleve) {
    TTable* structures = base.TableDeClasse(TArticleDbSconetBEEEleveStructures::Classe());
    if (!structures) return 0;
    const int32_t index =
        static_cast<const TArticleDbXMLSconetDecrit&>(PrototypeArticle(TArticleDbSconetBEEEleveStructures::Classe())).Description().NumeroIndex;
    // The index is brought up to date before it is searched.
    if (auto* t = dynamic_cast<TTableDbXMLSconet*>(structures)) t->IndexAJour();
    // A temporary article carrying just the pupil reference acts as the search key; it is released
    // as soon as the position is known.
    TArticle* cle = TArticle::CreerTransitoire(structures->ClasseArticle, nullptr, kIndiceArticleNul);
    cle->SetReference(1, const_cast<TArticle*>(&eleve));
    uint8_t resultat = 2;
    const uint32_t position = structures->ChercherArticle(cle, index, resultat);
    cle->Relacher();
    uint32_t classe = 0;
    if (resultat == 0) {
        const uint32_t n = structures->NumeroEnPosition(position, index);
        Reference premiere(n == kIndiceArticleNul ? nullptr : structures->ArticleDeNumero(n, true));
        if (premiere) {
            Reference sien(*premiere, "Eleve");
            // The search gives a position in the index, so the row found there is checked to
            // belong to this pupil before its code is used.
            if (sien && sien->Numero() == eleve.Numero() && RognerSconet(premiere.Texte("TypeStructure")) == "D")
                classe = ClasseDeNom(RognerFinSconet(premiere.Texte("CodeStructure")));
        }
    }
    return classe;
}

// ---- the pupil

uint32_t TArticleDbSconetBEEEleveEleveTVL::LieuNaissance() {
    Reference departement(*this, "DepartementNaiss"), commune(*this, "CommuneNaiss"), pays(*this, "Pays");
    const std::string d = departement.Texte("CodeDepartementInsee");
    if (d.empty()) return 0;
    const std::string c = commune.Texte("LibelleLong");
    // These are comparisons of strings: "075" is up to "095" and "974" lies between "970" and
    // "990", while "099" and "999" fall in neither group.
    const bool metropole = d <= "095", outreMer = d > "970" && d < "990";
    // The label is the key by which a place is found again. Commune PARIS in "075" gives "PARIS
    // (75)", a commune in "974" keeps its three digits, as in "X (974)", and elsewhere the commune
    // stands alone.
    const std::string libelle = Couper(metropole ? c + " (" + d.substr(1, 2) + ")" : outreMer ? c + " (" + d + ")" : c, 30);
    // A place already known under that label is used as it is; the department and the country are
    // looked at only to create one.
    if (ChercherLieuParLibelle(libelle)) return Courant(UniteLieux());
    const std::string codePays = pays.Texte("CodePays");
    // A new place needs a country code and a department that is metropolitan, overseas or "999";
    // otherwise the birthplace stays 0, which an update does not copy onto a pupil.
    if (codePays.empty() || !(metropole || outreMer || d == "999")) return 0;
    if (!DepartementsTrouverParCode(Couper(d, 2)) && !CreerDepartement(d, departement.Texte("LibelleLong"))) return 0;
    const uint32_t dep = Courant(UniteDepartements());
    uint32_t numeroPays = 0;
    {
        // A country of that code: the base keeps its countries by code.
        TPositionSauvee position(UnitePays().Table());
        if (CreerPays(codePays, pays.Texte("LibelleCourt"), "") || PaysTrouverParNom(pays.Texte("LibelleCourt")))
            numeroPays = Courant(UnitePays());
    }
    if (numeroPays == 0) return 0;
    if (!CreerLieu(dep, numeroPays, libelle)) return 0;
    return Courant(UniteLieux());
}

uint32_t TArticleDbSconetBEEEleveEleveTVL::PaysNationalite() {
    Reference pays(*this, "PaysNat");
    if (!pays) return 0;
    const std::string libelle = pays.Texte("LibelleLong");
    // The attempts stop at the first that succeeds, and that one leaves the countries table on the
    // row read next. Creation comes first here.
    if (CreerPays(pays.Texte("CodePays"), libelle, libelle) || PaysTrouverParNom(libelle) || PaysTrouverParNationalite(libelle))
        return Courant(UnitePays());
    return 0;
}

uint32_t TArticleDbSconetBEEEleveEleveTVL::PaysAdresse() {
    Reference adresse(*this, "Adresse");
    const std::string libelle = adresse.Texte("LLPays");
    if (libelle.empty()) return 0;
    // Here the existing countries are tried before creation, in the reverse order of
    // PaysNationalite. An address without a country label gives 0.
    if (PaysTrouverParNom(libelle) || PaysTrouverParNationalite(libelle) || CreerPays(adresse.Texte("CodePays"), libelle, libelle))
        return Courant(UnitePays());
    return 0;
}

uint32_t TArticleDbSconetBEEEleveEleveTVL::RegimeEleve() {
    Reference regime(*this, "Regime");
    if (!regime) return 0;
    const std::string libelle = regime.Texte("LibelleLong");
    // Created, else found by its label; either way the table stands on the regime.
    if (CreerRegimeEleve(libelle, 0) || RegimesEleveTrouverParLibelle(libelle)) return Courant(UniteRegimesEleve());
    return 0;
}

uint32_t TArticleDbSconetBEEEleveEleveTVL::MefEleve() {
    Reference mef(*this, "MEF");
    if (!mef || !UniteMefs().Table()) return 0;
    return MefDeArticle(*mef);
}

// Builds an image of the pupil from the article, then follows the first case that applies: known
// in the base, proposed to the user, or new. An accepted article ends up linked to a base pupil. A
// refused one is reported, gets no link and answers ErreurTransfert, so its previous year and
// options are passed over later.
TErreurStatut* TArticleDbSconetBEEEleveEleveTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    TBaseDbXMLSconetTVL* base = BaseTransfert(BaseXML);
    // left out at the reading, and said there: no pupil to find or make, nothing linked to it
    if (base && base->EstEcarte(*this)) return nullptr;
    // Without the import's own kind of base there are no options to read, and both updates and
    // creations are allowed.
    const bool mettreAJour = !base || base->MettreAJourEleves, importer = !base || base->ImporterNouveauxEleves;
    const std::string nom = Texte(*this, "Nom"), prenom = Texte(*this, "Prenom"), numeroNational = Texte(*this, "IdNational");
    const double dateNaissance = Date(*this, "DateNaiss"), dateSortie = Date(*this, "DateSortie");
    const std::string doublement = RognerSconet(Texte(*this, "Doublement"));

    // 1. the image
    Eleve image;
    ElevesInitialiserEnregistrement(image);
    const int32_t gep = TConversionBaseDbXML::ConvertirEntier(RognerSconet(Texte(*this, "Elenoet")));
    // A missing or negative number becomes 0, which an update takes as nothing to copy.
    image.NumeroGEP = gep > 0 ? gep : 0;
    image.Nom.Affecter(Couper(nom, 25));
    image.Prenom.Affecter(Couper(prenom, 25));
    image.Prenom2.Affecter(Couper(Texte(*this, "Prenom2"), 25));
    image.Prenom3.Affecter(Couper(Texte(*this, "Prenom3"), 25));
    image.NumeroNational.Affecter(Couper(numeroNational, 13));
    image.DateNaissance = dateNaissance;
    // Only the code "2" gives 1; an empty or other code gives 0.
    image.Sexe = RognerSconet(Texte(*this, "CodeSexe")) == "2" ? 1 : 0;
    image.LieuNaissance = LieuNaissance();
    image.Nationalite = PaysNationalite();
    // Without the element the file says nothing: a new pupil is not repeating.
    image.AnneeCourante.Redoublant = !doublement.empty() && doublement != "0" ? 1 : 0;
    image.DateEntree = Date(*this, "DateEntree");
    image.DateSortie = dateSortie;
    image.Portable.Affecter(Couper(GarderChiffres(Texte(*this, "TelPortable")), 20));
    image.Email.Affecter(Couper(Texte(*this, "Mel"), 60));
    // The consent counts only if a number remains once the digits are filtered: "1" with a phone
    // field holding no digit gives 0.
    image.SmsAutorise = RognerSconet(Texte(*this, "AccepteSMS")) == "1" && !image.Portable.Texte().empty() ? 1 : 0;
    {
        Reference adresse(*this, "Adresse");
        const char* lignes[] = {"Ligne1Adresse", "Ligne2Adresse", "Ligne3Adresse", "Ligne4Adresse"};
        for (int i = 0; i < 4; ++i) image.Adresse[i].Affecter(Couper(adresse.Texte(lignes[i]), 32));
        image.CodePostal.Affecter(Couper(adresse.Texte("CodePostal"), 10));
        image.Ville.Affecter(Couper(adresse.Texte("LibellePostal"), 32));
    }
    image.Pays = PaysAdresse();
    image.AnneeCourante.Mef = MefEleve();
    const uint32_t regime = RegimeEleve();
    if (regime != 0) {
        image.AnneeCourante.Regime = regime;
        uint8_t genre = 0;
        SurEnregistrement(UniteRegimesEleve(), regime, [&] { genre = RegimeEleveCourant().Genre; });
        // The kind of meal of the regime is spread over the open days, and closed days get 0.
        for (int jour = 0; jour < 7; ++jour) image.Repas[jour] = EstJourOuvre(jour) ? genre : 0;
    }

    // 2. the class of the file
    const uint32_t classe = BaseXML ? ClasseDuFichier(*BaseXML, *this) : 0;
    const std::string identite = IdentiteArticle(*this);

    // Stores the base pupil's number in the article. The records that depend on the pupil read it
    // through Lien, so each accepted outcome has to end with this call.
    auto lier = [this](uint32_t eleve) {
        SetCardinal(kNumeroArticleTableQa, eleve);
        delete Modifier();
    };

    // 3-4. found in the base
    auto* tableEleves = dynamic_cast<TTableDbXMLSconetEleveTVL*>(Table());
    if (TrouverEleveExistant(numeroNational, nom, prenom, dateNaissance, tableEleves ? &tableEleves->IdentitesSansAccents : nullptr)) {
        const uint32_t numero = Courant(UniteEleves());
        // Two pupils of the file found as one base pupil: the second would overwrite the first.
        if (base && (std::count(base->Bilan.ElevesMisAJour.begin(), base->Bilan.ElevesMisAJour.end(), numero) ||
                     std::count(base->Bilan.ElevesInchanges.begin(), base->Bilan.ElevesInchanges.end(), numero))) {
            Rejeter(BaseXML, "TransfertEleveRefusDouble_S", identite);
            return ErreurTransfert();
        }
        const Eleve avant = EleveCourant();
        // A former pupil with a leaving date on both sides: his status and leaving date are left
        // as the base has them.
        const bool ancienSorti = avant.Historique && avant.DateSortie != 0 && dateSortie != 0;
        if (!mettreAJour) {
            // With updates turned off, a former pupil is linked without a message; another known
            // pupil is refused and stays unlinked.
            if (ancienSorti) {
                lier(numero);
                if (base) base->Bilan.ElevesInchanges.push_back(numero);
                return nullptr;
            }
            // the extract holds him: the report's absent pupils must not name him
            if (base) base->Bilan.ElevesInchanges.push_back(numero);
            Rejeter(BaseXML, "TransfertEleveRefusMiseAJour_S", identite);
            return ErreurTransfert();
        }
        // The update starts from the base record, and an empty or zero value of the file leaves
        // the stored one. Sex and SMS consent are exceptions: they are copied whatever they hold.
        Eleve e = avant;
        if (image.NumeroGEP != 0) e.NumeroGEP = image.NumeroGEP;
        if (!image.Nom.Texte().empty()) e.Nom = image.Nom;
        if (!image.Prenom.Texte().empty()) e.Prenom = image.Prenom;
        std::string second = image.Prenom2.Texte(), troisieme = image.Prenom3.Texte();
        // Works on the file's second and third first names against the first name just settled and
        // the base's former ones. It therefore comes after the first name has been assigned.
        NettoyerAutresPrenoms(e.Prenom.Texte(), avant.Prenom2.Texte(), avant.Prenom3.Texte(), second, troisieme);
        e.Prenom2.Affecter(second);
        e.Prenom3.Affecter(troisieme);
        if (!image.NumeroNational.Texte().empty()) e.NumeroNational = image.NumeroNational;
        if (image.DateNaissance != 0) e.DateNaissance = image.DateNaissance;
        e.Sexe = image.Sexe;
        if (image.LieuNaissance != 0) e.LieuNaissance = image.LieuNaissance;
        if (image.Nationalite != 0) e.Nationalite = image.Nationalite;
        // The element's presence decides, not its value: "0" clears the mark, while an absent
        // element keeps it.
        if (!doublement.empty()) e.AnneeCourante.Redoublant = image.AnneeCourante.Redoublant;
        if (image.DateEntree != 0) e.DateEntree = image.DateEntree;
        if (image.AnneeCourante.Mef != 0) e.AnneeCourante.Mef = image.AnneeCourante.Mef;
        if (!image.Portable.Texte().empty()) e.Portable = image.Portable;
        if (!image.Email.Texte().empty()) e.Email = image.Email;
        for (int i = 0; i < 4; ++i)
            if (!image.Adresse[i].Texte().empty()) e.Adresse[i] = image.Adresse[i];
        if (!image.CodePostal.Texte().empty()) e.CodePostal = image.CodePostal;
        if (!image.Ville.Texte().empty()) e.Ville = image.Ville;
        e.SmsAutorise = image.SmsAutorise;
        if (image.Pays != 0) e.Pays = image.Pays;
        // The regime and the meals change together, so that the meals match the regime of the
        // record.
        if (regime != 0) {
            e.AnneeCourante.Regime = regime;
            std::memcpy(e.Repas, image.Repas, sizeof e.Repas);
        }
        bool ecrit = true;
        if (!ancienSorti) {
            // Each change only when it changes something, so that a second import journals nothing.
            if (avant.Historique && (dateSortie == 0 || dateSortie > PremierJour())) {
                ModifierHistoriqueEleve(false);
                // The call above changed the stored record, and the working copy takes the result
                // back. Without these two lines the write below would restore the old values.
                e.Historique = EleveCourant().Historique;
                e.Extrait = EleveCourant().Extrait;
            }
            if (EleveCourant().DateSortie != dateSortie) {
                ModifierDateSortieEleve(true, true, dateSortie);
                // Same precaution as above: the date is read back from the record after the
                // change.
                e.DateSortie = EleveCourant().DateSortie;
            }
            ecrit = EcrireEleve(e, true);
        }
        // The second write does nothing when the record already equals the copy. It stands on the
        // left of the && so that it runs even if the first one failed.
        ecrit = EcrireEleve(e, false) && ecrit;
        // Contacts 1 to 3 are not deleted here: the guardian links rewrite them in place and delete
        // those the file no longer gives, so that the same contacts come back unwritten.
        if (!ecrit) {
            if (base) base->Bilan.ElevesInchanges.push_back(numero);
            Rejeter(BaseXML, "TransfertEleveRefusEcriture_S", identite);
            return ErreurTransfert();
        }
        // Compared after the writes with the record as it was before them, so a second import of
        // the same file lists the pupil as unchanged.
        if (base) (MemeEnregistrement(avant, EleveCourant()) ? base->Bilan.ElevesInchanges : base->Bilan.ElevesMisAJour).push_back(numero);
        lier(numero);
        return nullptr;
    }

    // 5. proposed as a base pupil
    if (!CorrespondancesEleves) CreerCorrespondancesEleves();
    // The screen pairs its rows and the images by their order: a row whose image is not added goes.
    const uint32_t lignesAvant = NombreCorrespondancesEleves();
    // Removes the last row only if this article added one: with 4 rows before and 5 now, the fifth
    // goes; still at 4, nothing is touched.
    auto retirerLigne = [lignesAvant] {
        if (NombreCorrespondancesEleves() > lignesAvant && StockageAllerAuDernier(CorrespondancesEleves, 0))
            StockageSupprimerRecord(CorrespondancesEleves);
    };
    // The numbers are tried first. The identity is tried only for a pupil the file gives no
    // national number, and a difference of case comes last.
    bool propose = ProposerEleveParNumero(nom, prenom, image.NumeroGEP, numeroNational, dateNaissance);
    if (!propose && RognerSconet(numeroNational).empty())
        propose = ProposerEleveParIdentite(nom, prenom, classe, numeroNational, dateNaissance);
    if (!propose)
        if (const uint32_t casse = EleveDifferantParLaCasse(nom, prenom, dateNaissance))
            propose = ProposerEleve(casse, nom, prenom, dateNaissance);
    if (propose) {
        // A successful proposal leaves the pupils table on the pupil proposed. His number is kept
        // because the steps below may move the table.
        const uint32_t propose_ = Courant(UniteEleves());
        if (!mettreAJour) {
            retirerLigne();
            Rejeter(BaseXML, "TransfertEleveRefusProposition_S", identite);
            return ErreurTransfert();
        }
        if (!AjouterImageEleve(image, 0)) {
            retirerLigne();
            Rejeter(BaseXML, "TransfertEleveRefusImage_S", identite);
            return ErreurTransfert();
        }
        if (tableEleves) {
            int16_t redoublant = -1;
            SurEnregistrement(UniteEleves(), propose_, [&] {
                if (doublement.empty()) redoublant = EleveCourant().AnneeCourante.Redoublant;
            });
            // The images table still stands on the image just added; its number lets
            // ApresTransfert recognise the answer that concerns this article. A repeating mark of
            // -1 means that the file gave one, so none has to be put back.
            tableEleves->ArticlesProposes.push_back({StockageNumeroRecordCourant(ImagesEleves), Numero(), redoublant});
        }
        StockageAllerAuRecord(UniteEleves().Table(), propose_);
        // A provisional link: ApresTransfert replaces it if the screen settles on another pupil.
        lier(propose_);
        return nullptr;
    }

    // 7. new
    if (!importer) {
        Rejeter(BaseXML, "TransfertEleveRefusNouveau_S", identite);
        return ErreurTransfert();
    }
    // A new pupil takes the whole image, empty values included, along with the class found in the
    // file.
    if (!CreerEleveDepuisEnregistrement(image, classe)) {
        Rejeter(BaseXML, "TransfertEleveRefusCreation_S", identite);
        return ErreurTransfert();
    }
    const uint32_t cree = Courant(UniteEleves());
    if (base) {
        base->Bilan.ElevesCrees.push_back(cree);
        // Noted because the file gives a leaving date; the transfer of his structure may take him
        // off that list.
        if (dateSortie != 0) base->AjouterEleveSortiSansClasse(cree);
    }
    lier(cree);
    return nullptr;
}

// ---- the previous year

uint32_t TArticleDbSconetBEEEleveScolariteAnDernierTVL::EtablissementPrecedent() {
    if (!BaseXML) return 0;
    const std::string code = RognerSconet(Texte(*this, "CodeRNE"));
    if (code.empty()) return 0;
    // The establishment is looked up among the staged articles by its code, then its commune by
    // the code it carries. If either is missing nothing is created and the answer is 0.
    Reference etablissement(ArticleStaging(code, TArticleDbSconetBEEEtabmtEtablissement::Classe(), *BaseXML));
    if (!etablissement) return 0;
    Reference commune(ArticleStaging(etablissement.Texte("CodeCommuneInsee"), TArticleDbSconetBEEGeoCommune::Classe(), *BaseXML));
    if (!commune) return 0;
    // The two parts of the name are joined by a space before the cut: "COLLEGE" and "DU PARC" give
    // "COLLEGE DU PARC".
    const std::string nom = Couper(etablissement.Texte("DenomPrinc") + " " + etablissement.Texte("DenomCompl"), 30);
    if (CreerEtablissement(Couper(code, 8), Couper(etablissement.Texte("Sigle"), 6), nom, Couper(commune.Texte("LibelleLong"), 30)) ||
        EtablissementsTrouverParCode(Couper(code, 8)))
        return Courant(UniteEtablissements());
    return 0;
}

TErreurStatut* TArticleDbSconetBEEEleveScolariteAnDernierTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    Reference eleveArticle(*this, "Eleve");
    // The link is the one the pupil's own transfer stored. At 0, for a refused or left-out pupil,
    // the record is passed over without an error.
    const uint32_t eleve = eleveArticle.Lien();
    if (eleve == 0 || !EnregistrementExiste(UniteEleves(), eleve)) return nullptr;
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    // The changes gather in this copy and are written once at the end, as the calls in between can
    // move the tables.
    Eleve e = EleveCourant();
    {
        Reference mef(*this, "MEF");
        if (mef && UniteMefs().Table()) {
            MefDeArticle(*mef);
            if (mef.Lien() != 0) e.AnneePrecedente.Mef = mef.Lien();
        }
    }
    const uint32_t etablissement = EtablissementPrecedent();
    // The tests on the pupil's level read the current pupil, so the table is put back on him
    // first.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    if (etablissement != 0) e.AnneePrecedente.Etablissement = etablissement;
    if ((EleveCourantEstEnSixieme() || EleveCourantEstEnSeconde()) && e.AnneeCourante.Redoublant == 0)
        e.DernierEtablissement = etablissement;
    const std::string code = Couper(RognerFinSconet(Texte(*this, "CodeStructure")), 30);
    uint32_t classe = ClasseDeNom(code);
    // A class the base does not know is created for the sake of last year's record and archived at
    // once. The archiving acts on the class just created, hence its place right after.
    if (classe == 0 && !code.empty()) {
        TPositionSauvee position(UniteClasses().Table());
        if (CreerClasse(code)) {
            classe = Courant(UniteClasses());
            ArchiverClasse();
        }
    }
    e.ClassePrecedente = classe;
    // The write applies to the current record, so the pupil must be current again.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    if (!EcrireEleve(e, false)) return ErreurTransfert();
    return nullptr;
}

// ---- the options

TErreurStatut* TArticleDbSconetBEEEleveOptionEleveTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    Reference eleveArticle(*this, "Eleve");
    const uint32_t eleve = eleveArticle.Lien();
    Reference matiere(*this, "Matiere");
    // Without a transferred pupil or a subject, the option is passed over and nothing is reported.
    if (eleve == 0 || !matiere || !EnregistrementExiste(UniteEleves(), eleve)) return nullptr;
    const std::string libelle = Couper(matiere.Texte("LibelleCourt"), 30), code = Couper(matiere.Texte("CodeGestion"), 16);
    uint32_t numero = 0;
    {
        TPositionSauvee position(UniteMatieres().Table());
        // Created, else found by label and code together; the saved position restores the subjects
        // table once the number is read.
        if (CreerMatiere(libelle, code, 0, 65535, false) || MatieresChercherParLibelleEtCode(libelle, code))
            numero = Courant(UniteMatieres());
    }
    if (numero == 0) return nullptr;
    auto* table = dynamic_cast<TTableDbXMLSconetEleveOptionTVL*>(Table());
    const int32_t rang = TConversionBaseDbXML::ConvertirEntier(RognerSconet(Texte(*this, "NumOption")));
    // A pupil's list has ranks 1 to 12: another number would write an option no screen shows.
    if (rang < 1 || rang > kRangsOptions) return nullptr;
    // Options wait in the table so that a pupil's whole list can be compared with the base after
    // the walk. In another kind of table nothing would read the queue, so the option is written at
    // once.
    if (table)
        table->Options.push_back({eleve, numero, rang, static_cast<uint32_t>(table->Options.size())});
    else
        CreerRelationMatiereEleve(numero, eleve, rang, false, 1);
    return nullptr;
}

TErreurStatut* TTableDbXMLSconetEleveOptionTVL::AvantTransfert(TBaseDbXML& base) {
    // Options left from an interrupted transfer would otherwise be written with this one's.
    Options.clear();
    return TTableDbXMLSconet::AvantTransfert(base);
}

TErreurStatut* TTableDbXMLSconetEleveOptionTVL::ApresTransfert(TBaseDbXML& base) {
    TErreurStatut* s = TTableDbXMLSconet::ApresTransfert(base);
    // Brings each pupil's options together, by rank. Pairs of pupil and rank (7,2), (5,1), (7,1)
    // become (5,1), (7,1), (7,2); two options of equal rank keep the order of the file.
    std::stable_sort(Options.begin(), Options.end(), [](const OptionEnAttente& a, const OptionEnAttente& b) {
        return a.Eleve != b.Eleve ? a.Eleve < b.Eleve : a.Rang < b.Rang;
    });
    TPositionSauvee position(UniteEleves().Table());
    for (size_t debut = 0; debut < Options.size();) {
        // The options from debut up to, but not including, fin belong to one pupil; the next turn
        // starts at fin.
        size_t fin = debut;
        while (fin < Options.size() && Options[fin].Eleve == Options[debut].Eleve) ++fin;
        const uint32_t eleve = Options[debut].Eleve;
        // The pupil's list as the file gives it already: nothing rewritten.
        bool memes = false;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            // The count is compared as well as the options: a base list of 3 that contains the
            // file's 2 is not the same list.
            memes = EleveCompterOptions(1) == fin - debut;
            for (size_t i = debut; memes && i < fin; ++i)
                memes = RelationsMatiereEleveTrouver(Options[i].Rang, Options[i].Matiere, eleve, 1);
        });
        if (!memes)
            for (size_t i = debut; i < fin; ++i) CreerRelationMatiereEleve(Options[i].Matiere, eleve, Options[i].Rang, false, 1);
        debut = fin;
    }
    Options.clear();
    return s;
}

// ---- the structures

TErreurStatut* TArticleDbSconetBEEEleveStructureTVL::Transferer() {
    const TPasTransfertSconet pas(*this);
    if (!BaseXML) return ErreurTransfert();
    TBaseDbXMLSconetTVL* base = BaseTransfert(BaseXML);
    const std::string code = RognerFinSconet(Texte(*this, "CodeStructure"));
    // A type other than "G" is handled as a division.
    const bool groupe = RognerSconet(Texte(*this, "TypeStructure")) == "G";
    // The table of changes must exist before the first row is queued below; an existing one is
    // kept, since it gathers the moves of the whole walk.
    if (!ChangementsClassesExistent()) CreerChangementsClasses();
    const double premier = PremierJour();
    Reference eleveArticle(*this, "Eleve");
    const std::string identite = eleveArticle ? IdentiteArticle(*eleveArticle) : std::string("?");
    // The message joins the pupil's identity and the structure's code, so that the report shows
    // which of his structures was refused.
    auto refuser = [&](const char* cle) {
        Rejeter(BaseXML, cle, identite + " - " + code);
        return ErreurTransfert();
    };
    if (!groupe) {
        Reference division(ArticleStaging(code, TArticleDbSconetBEEStructDivision::Classe(), *BaseXML));
        if (!division) return refuser("TransfertStructureRefusDivision_S");
        const uint32_t classe = ClasseDeNom(code);
        const uint32_t eleve = eleveArticle ? EleveDeLArticle(*eleveArticle, BaseXML) : 0;
        // The search has left the table on the pupil, so his status can be read; the test on 0
        // comes first because without a pupil the current record is not his.
        if (eleve == 0 || EleveCourant().Historique) return refuser("TransfertStructureRefusEleve_S");
        const Eleve e = EleveCourant();
        // The 364 days added make a year of 365 with both ends counted.
        const uint32_t ancienne = LireClasseEleveEntreDates(eleve, premier, premier + 364);
        if (ancienne == classe) return nullptr;
        AjouterEnteteChangements(e.Ident);
        if (ancienne != 0) {
            const double sansLimite = std::numeric_limits<double>::max();
            // The move must come after the pupil's last mark and not before the last homework of
            // the new class. With the year starting at 45000, a last mark at 45010 and a last
            // homework at 45020, d is 45020 and the change carries 45020 and 45021.
            double d = std::max(premier, NotesDEleveDerniereDateAvantDe(eleve, sansLimite) + 1);
            if (classe != 0) d = std::max(d, RecupererDateDernierDevoirClasse(classe, sansLimite));
            // Drops the time of day, as the dates can carry a fraction: 45011.6 becomes 45011.
            d = static_cast<double>(static_cast<int64_t>(d));
            AjouterChangementClasse(e.Ident, ancienne, classe, false, d, d + 1);
        } else {
            // A pupil without a class has nothing to leave: he is placed at once, from the start
            // of the year or from his entry date if it is later, with no question to the user.
            double d = premier;
            if (e.DateEntree != 0 && e.DateEntree > d) d = static_cast<double>(static_cast<int64_t>(e.DateEntree));
            if (classe != 0) {
                const ResultatPlacement r = AffecterEleveALaClasse(eleve, classe, d, premier + 364);
                // Counted here because a direct placement does not pass through the confirmation;
                // the table's ApresTransfert adds the confirmed moves to this figure.
                if (base && r == ResultatPlacement::Fait) ++base->Bilan.ChangementsAppliques;
                if (base && r != ResultatPlacement::Fait) {
                    std::string nom;
                    SurEnregistrement(UniteClasses(), classe, [&] { nom = ClasseCourante().Nom.Texte(); });
                    base->Bilan.ChangementsRefuses.push_back(
                        {e.Ident, true, e.Nom.Texte() + " " + e.Prenom.Texte(), "-> " + nom,
                         TraduireCle(r == ResultatPlacement::RefuseNotes ? "TransfertStructureRefusNotes" : "TransfertStructureRefusPlacement")});
                }
            }
        }
        if (base) base->RetirerEleveSortiSansClasse(eleve);
        return nullptr;
    }
    Reference groupeStaging(ArticleStaging(code, TArticleDbSconetBEEStructGroupe::Classe(), *BaseXML));
    if (!groupeStaging) return refuser("TransfertStructureRefusGroupe_S");
    const uint32_t numeroGroupe = GroupeDeNom(code);
    // The group must be staged by the file and also exist in the base, under its name or through a
    // correspondence.
    if (numeroGroupe == 0) return refuser("TransfertStructureRefusGroupeBase_S");
    const uint32_t eleve = eleveArticle ? EleveDeLArticle(*eleveArticle, BaseXML) : 0;
    if (eleve == 0) return refuser("TransfertStructureRefusEleve_S");
    // A membership is kept only for a pupil with a class during the year. It is queued, and the
    // group changes are worked out from the whole queue after the walk.
    if (LireClasseEleveEntreDates(eleve, premier, premier + 364) != 0 && GroupesElevesImport) {
        // The current record is filled first, then added as a new row.
        EnregistrementCourant<LigneGroupeEleveImport>(GroupesElevesImport) = {numeroGroupe, eleve};
        StockageAjouterRecord(GroupesElevesImport);
    }
    return nullptr;
}

// ---- registration

void InitialiserTransfertElevesSconet() {
    // The registration takes place once, whatever the number of calls.
    static bool fait = false;
    if (fait) return;
    fait = true;
    for (ClasseRef c : {TArticleDbSconetBEEEleveEleveTVL::Classe(), TArticleDbSconetBEEEleveScolariteAnDernierTVL::Classe(),
                        TArticleDbSconetBEEEleveOptionEleveTVL::Classe(), TArticleDbSconetBEEEleveStructureTVL::Classe()})
        EnregistrerArticleSconet(c);
    // The article classes used for the transfer take the place of the plain staging ones. Where a
    // table is named too, the articles depend on it: the pupil's transfer casts its table to reach
    // the map and the proposals, and the option's to reach its queue.
    EnregistrerSubstitutionSconet(TArticleDbSconetBEEEleveEleve::Classe(), TArticleDbSconetBEEEleveEleveTVL::Classe(),
                                  &TTableDbXML::Creer<TTableDbXMLSconetEleveTVL>);
    EnregistrerSubstitutionSconet(TArticleDbSconetBEEEleveScolariteAnDernier::Classe(),
                                  TArticleDbSconetBEEEleveScolariteAnDernierTVL::Classe());
    EnregistrerSubstitutionSconet(TArticleDbSconetBEEEleveOptionEleve::Classe(), TArticleDbSconetBEEEleveOptionEleveTVL::Classe(),
                                  &TTableDbXML::Creer<TTableDbXMLSconetEleveOptionTVL>);
    EnregistrerSubstitutionSconet(TArticleDbSconetBEEEleveStructures::Classe(), TArticleDbSconetBEEEleveStructureTVL::Classe(),
                                  &TTableDbXML::Creer<TTableDbXMLSconetEleveStructureTVL>);
}

} // namespace tvl
