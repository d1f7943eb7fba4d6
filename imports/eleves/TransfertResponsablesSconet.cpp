#include "imports/eleves/TransfertResponsablesSconet.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "foundation/Codage.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/TransfertElevesSconet.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/TablesTransfertSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {

TVL_DEFINIR_CLASSE(TArticleDbSconetBEERespResponsableEleveTVL, TArticleDbSconetBEERespResponsableEleve,
                   &CreerInstance<TArticleDbSconetBEERespResponsableEleveTVL>)

namespace {

// Staging columns read here.
namespace personne {
constexpr int32_t kLCCivilite = 2, kNom = 4, kPrenom = 5, kTelPersonnel = 6, kTelPortable = 7, kAccepteSMS = 8,
                  kTelProfessionnel = 9, kMel = 10, kAdresse = 13, kProfession = 14;
}
namespace adresse {
constexpr int32_t kLigne1 = 2, kCommuneEtrangere = 7, kCodePostal = 8, kCodePays = 9, kLLPays = 11, kLibellePostal = 13;
}
constexpr int32_t kParente = 4;
constexpr int32_t kCodeParente = 1;
constexpr int32_t kMaxContactsSconet = 3;

// A reference column's article, released when it goes.
struct ReferenceRespSconet {
    TArticle* a = nullptr;
    ReferenceRespSconet(const TArticle& article, int32_t colonne) : a(article.GetReference(colonne)) {}
    ~ReferenceRespSconet() {
        if (a) a->Relacher();
    }
    ReferenceRespSconet(const ReferenceRespSconet&) = delete;
    ReferenceRespSconet& operator=(const ReferenceRespSconet&) = delete;
    explicit operator bool() const { return a != nullptr; }
};

// What a walk of the links leaves for its end (guardians records and pupils by record number): the
// records a first guardian reached in place, held here rather than written so that a record the
// same persons come back to is not rewritten for nothing; the records created and rewritten; each
// pupil's contacts met.
struct EtatRespSconet {
    std::set<uint32_t> MarquesUnResponsable, ResponsablesCrees, ResponsablesReecrits;
    std::map<uint32_t, int32_t> ContactsParEleve;
};
std::map<const TCustomTable*, EtatRespSconet>& EtatsRespSconet() {
    static std::map<const TCustomTable*, EtatRespSconet> etats;
    return etats;
}
// Null for a table whose walk did not begin here.
EtatRespSconet* EtatDeRespSconet(const TCustomTable* table) {
    auto it = EtatsRespSconet().find(table);
    return it == EtatsRespSconet().end() ? nullptr : &it->second;
}

bool BlancRespSconet(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string CouperRespSconet(const std::string& s, size_t n) { return s.size() <= n ? s : s.substr(0, n); }

// Lines 1 to 4, postcode and town joined with single blanks.
std::string AdresseCompleteRespSconet(const BlocResponsable& b) {
    return b.Adresse1.Texte() + " " + b.Adresse2.Texte() + " " + b.Adresse3.Texte() + " " + b.Adresse4.Texte() + " " +
           b.CodePostal.Texte() + " " + b.Ville.Texte();
}

// Another person holds the block: the names compared as the block stores them, so that a name longer
// than the block does not make every import a new person.
bool AutrePersonneRespSconet(const BlocResponsable& b, const std::string& nom, const std::string& prenom) {
    return ChainesDifferentes(CouperRespSconet(nom, 25), b.Nom.Texte()) ||
           ChainesDifferentes(CouperRespSconet(prenom, 25), b.Prenoms.Texte());
}

// The country of that name, else of that nationality, else a new one; 0 when none can be had.
uint32_t PaysRespSconet(const std::string& code, const std::string& libelle) {
    TTableStockage* t = UnitePays().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    if (PaysTrouverParNom(libelle) || PaysTrouverParNationalite(libelle) || CreerPays(code, libelle, libelle))
        return StockageNumeroRecordCourant(t);
    return 0;
}

uint32_t RecordLieRespSconet(const TArticle* a) { return a ? a->GetCardinal(TArticleDbXML::kNumeroArticleTableQa) : 0; }

uint32_t CiviliteDePersonneRespSconet(const TArticle& personne, const TArticle& lien) {
    if (const uint32_t c = CiviliteSelonLibelle(personne.GetString(personne::kLCCivilite))) return c;
    ReferenceRespSconet parente(lien, kParente);
    return CiviliteSelonParente(parente.a);
}

// Writes the address of the person into the block: every part when `tout`, else only the parts the
// file gives. Step 4 of the rewrite and step 2 of a new record.
void EcrireAdresseRespSconet(BlocResponsable& b, const TArticle& a, bool tout) {
    if (tout || !AdresseVide(&a)) {
        ShortString<32>* lignes[] = {&b.Adresse1, &b.Adresse2, &b.Adresse3, &b.Adresse4};
        for (int i = 0; i < 4; ++i) lignes[i]->Affecter(a.GetString(adresse::kLigne1 + i));
    }
    const std::string cp = a.GetString(adresse::kCodePostal), ville = a.GetString(adresse::kLibellePostal);
    if (tout || !cp.empty()) b.CodePostal.Affecter(cp);
    if (tout || !ville.empty()) b.Ville.Affecter(ville);
    std::string cpEtranger, villeEtrangere;
    if (DecouperCommuneEtrangere(a.GetString(adresse::kCommuneEtrangere), cpEtranger, villeEtrangere)) {
        b.CodePostal.Affecter(cpEtranger);
        b.Ville.Affecter(villeEtrangere);
    }
    const std::string pays = a.GetString(adresse::kLLPays);
    if (!pays.empty())
        if (const uint32_t p = PaysRespSconet(a.GetString(adresse::kCodePays), pays)) b.Pays = p;
}

std::string NomPersonneRespSconet(const TArticle* p) {
    if (!p) return TraduireCle("SconetRespPersonneInconnue");
    std::string prenom = p->GetString(personne::kPrenom);
    return p->GetString(personne::kNom) + (prenom.empty() ? "" : " " + prenom);
}

std::string NomEleveRespSconet(const TArticle* e) {
    if (!e) return TraduireCle("SconetRespEleveInconnu");
    return e->GetString(TArticleDbSconetBEEEleveEleve::kNom) + " " + e->GetString(TArticleDbSconetBEEEleveEleve::kPrenom);
}

} // namespace

// ---- the routines

uint32_t CiviliteSelonLibelle(const std::string& libelle) {
    const std::string l = CouperRespSconet(RognerSconet(libelle), 20);
    TTableStockage* t = UniteCivilites().Table();
    if (l.empty() || !t) return 0;
    TPositionSauvee position(t);
    if (CivilitesTrouverParLibelle(l) || CreerCivilite(l)) return StockageNumeroRecordCourant(t);
    return 0;
}

uint32_t CiviliteSelonParente(const TArticle* parente) {
    if (!parente) return 0;
    const std::string code = RognerSconet(parente->GetString(kCodeParente));
    const char* cle = code == "1" ? "TvlCiviliteMonsieur" : code == "2" ? "TvlCiviliteMme" : code == "0" ? "TvlCiviliteMrEtMme" : nullptr;
    TTableStockage* t = UniteCivilites().Table();
    if (!cle || !t) return 0;
    TPositionSauvee position(t);
    return CivilitesTrouverParLibelle(TraduireCle(cle)) ? StockageNumeroRecordCourant(t) : 0;
}

bool AdresseVide(const TArticle* a) {
    if (!a) return true;
    for (int i = 0; i < 4; ++i)
        if (!a->GetString(adresse::kLigne1 + i).empty()) return false;
    return true;
}

bool DecouperCommuneEtrangere(const std::string& texte, std::string& codePostal, std::string& ville) {
    const std::string t = RognerSconet(texte);
    if (t.empty()) return false;
    // A postcode: one word of at most 10 letters, digits and hyphens, with at least one digit.
    auto estCode = [](const std::string& mot) {
        if (mot.empty() || mot.size() > 10) return false;
        bool chiffre = false;
        for (char c : mot) {
            const bool lettre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (c >= '0' && c <= '9') chiffre = true;
            else if (!lettre && c != '-') return false;
        }
        return chiffre;
    };
    const size_t finPremier = std::find_if(t.begin(), t.end(), BlancRespSconet) - t.begin();
    const size_t debutDernier = t.size() - (std::find_if(t.rbegin(), t.rend(), BlancRespSconet) - t.rbegin());
    codePostal.clear();
    ville = t;
    if (finPremier < t.size()) { // at least two words
        if (estCode(t.substr(0, finPremier))) {
            codePostal = t.substr(0, finPremier);
            ville = RognerSconet(t.substr(finPremier));
        } else if (estCode(t.substr(debutDernier))) {
            codePostal = t.substr(debutDernier);
            ville = RognerSconet(t.substr(0, debutDernier));
        }
    }
    ville = CouperRespSconet(ville, 32);
    return true;
}

// ---- the link

TErreurStatut* TArticleDbSconetBEERespResponsableEleveTVL::Transferer() {
    auto* base = dynamic_cast<TBaseDbXMLSconetTVL*>(BaseXML);
    const TPasTransfertSconet pas(*this);
    EtatRespSconet* etat = EtatDeRespSconet(Table());
    ReferenceRespSconet eleveArticle(*this, kEleve);
    ReferenceRespSconet personne(*this, kPersonne);
    const std::string code = RognerSconet(GetString(kRespLegal));

    auto refuser = [&](const std::string& texte) {
        if (base) base->Rejeter(texte);
        return ErreurTransfert();
    };
    const std::string qui = NomPersonneRespSconet(personne.a), eleveNom = NomEleveRespSconet(eleveArticle.a);

    // 1. the pupil, as the pupil transfer linked it
    const uint32_t eleve = RecordLieRespSconet(eleveArticle.a);
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleveArticle)
        return refuser(FormaterTexte(TraduireCle("SconetRespRefusEleveAbsent_S"), {qui}));
    if (eleve == 0 || !eleves || !StockageAllerAuRecord(eleves, eleve))
        return refuser(FormaterTexte(TraduireCle("SconetRespRefusEleve_SS"), {qui, eleveNom}));
    // 2. what the link makes of the person
    if (code != "0" && code != "1" && code != "2")
        return refuser(FormaterTexte(TraduireCle("SconetRespRefusCode_SSS"), {qui, eleveNom, code}));
    if (!personne) return refuser(FormaterTexte(TraduireCle("SconetRespRefusPersonne_S"), {eleveNom}));
    const TArticle& p = *personne.a;
    const std::string nom = p.GetString(personne::kNom), prenom = p.GetString(personne::kPrenom);

    if (code == "0") {
        // Contact: first the home number, then the office one or the mobile.
        std::string premier, second;
        const std::string perso = p.GetString(personne::kTelPersonnel), portable = p.GetString(personne::kTelPortable),
                          pro = p.GetString(personne::kTelProfessionnel);
        if (!perso.empty()) {
            premier = perso;
            second = pro.empty() ? portable : pro;
        } else {
            premier = portable;
            second = pro;
        }
        SupprimerCaractere(' ', premier, premier);
        SupprimerCaractere(' ', second, second);
        // Contacts are numbered from 1 in the file's order when the import rebuilds them (updates on);
        // otherwise they follow those the pupil has.
        const bool reconstruire = base && base->MettreAJourEleves && etat;
        int32_t numero = 0;
        if (reconstruire) numero = ++etat->ContactsParEleve[eleve];
        else numero = static_cast<int32_t>(CompterTelephonesEleve()) + 1;
        const std::string libelle = nom + " " + prenom;
        if (numero > kMaxContactsSconet)
            return refuser(FormaterTexte(TraduireCle("SconetRespContactEnTrop_SS"), {qui, eleveNom}));
        bool ecrit = false;
        if (reconstruire && ChercherTelephoneEleve(numero)) {
            TelephoneEleve image = TelephoneCourant();
            image.Nom.Affecter(libelle);
            image.Domicile.Affecter(premier);
            image.Bureau.Affecter(second);
            ecrit = std::memcmp(&image, &TelephoneCourant(), sizeof image) == 0 || TelephoneModifier(image);
        } else {
            ecrit = CreerTelephoneEleve(eleve, numero, libelle, premier, second) && ChercherTelephoneEleve(numero);
        }
        if (!ecrit) return refuser(FormaterTexte(TraduireCle("SconetRespContactRefuse_SS"), {qui, eleveNom}));
        if (base) ++base->Bilan.TelephonesContacts;
        SetCardinal(kNumeroArticleTableQa, StockageNumeroRecordCourant(UniteTelephones().Table()));
        delete Modifier();
        return nullptr;
    }

    // A legal guardian: block 0 for the first, 1 for the second.
    const int rang = code == "1" ? 0 : 1;
    TTableStockage* tr = UniteResponsables().Table();
    if (!tr) return refuser(FormaterTexte(TraduireCle("SconetRespRefusEcriture_SS"), {qui, eleveNom}));
    const uint32_t ancien = EleveCourant().Responsables;
    const bool avecFiche = ancien != 0 && StockageAllerAuRecord(tr, ancien);
    ReferenceRespSconet adresseP(p, personne::kAdresse);
    ReferenceRespSconet professionP(p, personne::kProfession);
    const uint32_t profession = RecordLieRespSconet(professionP.a);
    const uint32_t civilite = CiviliteDePersonneRespSconet(p, *this);
    const std::string mel = p.GetString(personne::kMel);
    const std::string tels[3] = {GarderChiffres(p.GetString(personne::kTelPersonnel)),
                                 GarderChiffres(p.GetString(personne::kTelPortable)),
                                 GarderChiffres(p.GetString(personne::kTelProfessionnel))};
    const bool accepteSMS = RognerSconet(p.GetString(personne::kAccepteSMS)) == "1";

    Responsables image;
    bool autre = true;
    if (avecFiche) {
        // the lookups above may have moved the cursor
        StockageAllerAuRecord(tr, ancien);
        image = ResponsablesCourant();
        BlocResponsable& b = image.R[rang];
        autre = AutrePersonneRespSconet(b, nom, prenom);
        const std::string ancienneAdresse = AdresseCompleteRespSconet(b);
        if (!nom.empty()) b.Nom.Affecter(nom);
        if (!prenom.empty()) b.Prenoms.Affecter(prenom);
        if (adresseP) EcrireAdresseRespSconet(b, *adresseP.a, autre);
        if (autre || !mel.empty()) {
            b.Email.Affecter(mel);
            b.AutorisationEmail = b.Email.Longueur ? 1 : 0;
        }
        ShortString<20>* champs[3] = {&b.TelFixe, &b.TelPortable, &b.TelBureau};
        for (int i = 0; i < 3; ++i)
            if (autre || !tels[i].empty()) champs[i]->Affecter(tels[i]);
        // A consent already given is not withdrawn by the same person.
        if (autre || (b.AutorisationSMS == 0 && b.TelPortable.Longueur)) b.AutorisationSMS = accepteSMS ? 1 : 0;
        if (civilite) b.Civilite = civilite;
        if (rang == 1) {
            if (autre || ChainesDifferentes(ancienneAdresse, AdresseCompleteRespSconet(b)))
                b.DestinataireBulletin = b.DestinataireCourrier =
                    ChainesDifferentes(AdresseCompleteRespSconet(image.R[0]), AdresseCompleteRespSconet(b)) ? 1 : 0;
        } else if (autre) {
            b.DestinataireBulletin = b.DestinataireCourrier = 1;
        }
        if (autre || profession) b.CategorieSociale = profession;
    } else {
        ResponsablesInitialiserEnregistrement(image);
        ResponsablesInitialiserBloc(image.R[0]);
        ResponsablesInitialiserBloc(image.R[1]);
        BlocResponsable& b = image.R[rang];
        b.Nom.Affecter(nom);
        b.Prenoms.Affecter(prenom);
        if (adresseP) EcrireAdresseRespSconet(b, *adresseP.a, true);
        b.Email.Affecter(mel);
        // As a rewrite would set it, so that the next import of the same person leaves it.
        b.AutorisationEmail = b.Email.Longueur ? 1 : 0;
        b.TelFixe.Affecter(tels[0]);
        b.TelPortable.Affecter(tels[1]);
        b.TelBureau.Affecter(tels[2]);
        b.AutorisationSMS = accepteSMS && b.TelPortable.Longueur ? 1 : 0;
        if (civilite) b.Civilite = civilite;
        b.CategorieSociale = profession;
        // The block written: the first receives, the second when he lives elsewhere.
        b.DestinataireBulletin = b.DestinataireCourrier =
            rang == 0 || ChainesDifferentes(AdresseCompleteRespSconet(image.R[0]), AdresseCompleteRespSconet(image.R[1])) ? 1 : 0;
    }

    // The one-guardian mark: set by a first guardian, cleared by a second. A record rewritten in
    // place keeps it in the table until the walk ends, where it decides the second block, so that a
    // record the same persons come back to is not rewritten twice for nothing.
    const bool enPlace = avecFiche && !autre;
    if (rang == 1) image.R[0].ResponsableUnique = 0;
    else if (!enPlace || !etat) image.R[0].ResponsableUnique = 1;

    if (enPlace) {
        StockageAllerAuRecord(tr, ancien);
        const bool inchange = std::memcmp(&image, &ResponsablesCourant(), sizeof image) == 0;
        if (!inchange && !ModifierResponsables(image))
            return refuser(FormaterTexte(TraduireCle("SconetRespRefusEcriture_SS"), {qui, eleveNom}));
        if (etat) {
            if (!inchange) etat->ResponsablesReecrits.insert(ancien);
            if (rang == 0) etat->MarquesUnResponsable.insert(ancien);
            else etat->MarquesUnResponsable.erase(ancien);
        } else if (!inchange && base) {
            ++base->Bilan.ResponsablesReecrits;
        }
        SetCardinal(kNumeroArticleTableQa, ancien);
        delete Modifier();
        return nullptr;
    }
    if (avecFiche) {
        // Another person: a record of his own for this pupil, the former one kept for the siblings.
        image.NumeroGEP = 0;
        BlocResponsable vierge;
        ResponsablesInitialiserBloc(vierge);
        image.R[rang].MotDePasse = vierge.MotDePasse;
        image.R[rang].LoginCrypte = vierge.LoginCrypte;
        image.R[rang].LoginENTCrypte = vierge.LoginENTCrypte;
    }
    if (!CreerResponsables(image))
        return refuser(FormaterTexte(TraduireCle("SconetRespRefusEcriture_SS"), {qui, eleveNom}));
    const uint32_t nouveau = StockageNumeroRecordCourant(tr);
    StockageAllerAuRecord(eleves, eleve);
    if (!ModifierResponsablesEleve(nouveau, false)) {
        SupprimerResponsablesEnregistrement(nouveau);
        return refuser(FormaterTexte(TraduireCle("SconetRespRefusEcriture_SS"), {qui, eleveNom}));
    }
    if (etat) etat->ResponsablesCrees.insert(nouveau);
    else if (base) ++base->Bilan.ResponsablesCrees;
    SetCardinal(kNumeroArticleTableQa, nouveau);
    delete Modifier();
    return nullptr;
}

// ---- the end of the walk

namespace {

// An empty guardian already: nothing but codes of no value (a code is stamped with the time it was
// made, so that two codes of the empty text differ).
bool BlocVideRespSconet(const BlocResponsable& b) {
    BlocResponsable v = b;
    for (auto champ : {&BlocResponsable::LoginCrypte, &BlocResponsable::LoginENTCrypte}) {
        if (!TCustomCodage::Decoder((v.*champ).Texte()).empty()) return false;
        (v.*champ).Affecter("");
    }
    if (!TCustomCodage::Decoder(v.MotDePasse.Texte()).empty()) return false;
    v.MotDePasse.Affecter("");
    v.Extrait = 0;
    BlocResponsable zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&v, &zero, sizeof v) == 0;
}

// The second block of a record this walk marked is emptied, the mark kept.
void ViderSecondRespSconet(uint32_t numero, EtatRespSconet& etat) {
    TTableStockage* tr = UniteResponsables().Table();
    if (!StockageAllerAuRecord(tr, numero)) return;
    const Responsables& r = ResponsablesCourant();
    if (r.R[0].Nom.Longueur == 0) return;
    if (BlocVideRespSconet(r.R[1]) && r.R[0].ResponsableUnique == 1) return;
    Responsables image = r;
    if (!BlocVideRespSconet(r.R[1])) ResponsablesInitialiserBloc(image.R[1]);
    image.R[0].ResponsableUnique = 1;
    if (ModifierResponsables(image)) etat.ResponsablesReecrits.insert(numero);
}

} // namespace

void CommencerTransfertResponsablesSconet(const TTable& table) { EtatsRespSconet()[&table] = {}; }

void TerminerTransfertResponsablesSconet(const TTable& tableLiens, TBaseDbXML& base) {
    EtatRespSconet* etat = EtatDeRespSconet(&tableLiens);
    if (!etat) return;
    // The state goes with the walk, whatever follows.
    struct Fin {
        const TTable* t;
        ~Fin() { EtatsRespSconet().erase(t); }
    } fin0{&tableLiens};
    TTableStockage* tr = UniteResponsables().Table();
    if (!tr) return;
    // Only the records this walk reached: one it did not reach keeps what it holds.
    std::set<uint32_t> marques = etat->MarquesUnResponsable;
    for (uint32_t r : etat->ResponsablesCrees)
        if (StockageAllerAuRecord(tr, r) && ResponsablesCourant().R[0].ResponsableUnique == 1) marques.insert(r);
    {
        TPositionSauvee position(tr);
        for (uint32_t r : marques) ViderSecondRespSconet(r, *etat);
    }
    ResponsablesEffacerMarquesUnResponsable();
    auto* sconet = dynamic_cast<TBaseDbXMLSconetTVL*>(&base);

    // The contacts the file no longer gives to a pupil it rebuilt them for.
    TTable* elevesImport = base.TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe());
    TTableStockage* eleves = UniteEleves().Table();
    if (sconet && sconet->MettreAJourEleves && elevesImport && eleves) {
        TPositionSauvee position(eleves);
        for (uint32_t p = 1;; ++p) {
            const uint32_t n = elevesImport->NumeroEnPosition(p, 0);
            if (n == kIndiceArticleNul) break;
            TArticle* a = elevesImport->ArticleDeNumero(n, true);
            const uint32_t eleve = a->GetCardinal(TArticleDbXML::kNumeroArticleTableQa);
            a->Relacher();
            if (eleve == 0 || !StockageAllerAuRecord(eleves, eleve)) continue;
            const auto it = etat->ContactsParEleve.find(eleve);
            for (int32_t numero = (it == etat->ContactsParEleve.end() ? 0 : it->second) + 1; numero <= kMaxContactsSconet; ++numero)
                if (ChercherTelephoneEleve(numero)) TelephoneSupprimer();
        }
    }

    if (!sconet) return;
    // Records created and then left by their pupil are deleted at the end of the transfer: not counted.
    std::set<uint32_t> utilises;
    if (eleves) {
        TPositionSauvee position(eleves);
        for (bool ok = StockageAllerAuPremier(eleves, 0); ok; ok = StockageAllerAuSuivant(eleves, 0))
            utilises.insert(EleveCourant().Responsables);
    }
    int32_t crees = 0;
    for (uint32_t r : etat->ResponsablesCrees)
        if (utilises.count(r)) ++crees;
    sconet->Bilan.ResponsablesCrees += crees;
    int32_t reecrits = 0;
    for (uint32_t r : etat->ResponsablesReecrits)
        if (!etat->ResponsablesCrees.count(r)) ++reecrits;
    sconet->Bilan.ResponsablesReecrits += reecrits;
}

void InitialiserTransfertResponsablesSconet() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    EnregistrerSubstitutionSconet(TArticleDbSconetBEERespResponsableEleve::Classe(), TArticleDbSconetBEERespResponsableEleveTVL::Classe(),
                                  &TTableDbXML::Creer<TTableDbSconetBEERespResponsableEleveTVL>);
}

} // namespace tvl
