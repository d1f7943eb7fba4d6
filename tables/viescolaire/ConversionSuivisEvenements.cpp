/*
 * Turns one old follow-up into later records along exclusive routes: an active one yields
 * communications filed in the event's file; an inactive one whose event has a file only passes its
 * flags on; otherwise the kind's label, then its sanction nature, decides between a detention, an
 * exclusion's punishment and a sanction. The helpers create a record and at once read its table's
 * current record number, so nothing may move that cursor in between. A number of 0 stands for no
 * record, and new objects and files are reported through the callbacks rather than returned.
 */
#include "tables/viescolaire/ConversionSuivisEvenements.h"

#include <optional>

#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

namespace {

uint32_t NumeroCourantV7(TUniteTable& u) { return u.Table() ? StockageNumeroRecordCourant(u.Table()) : 0; }

// The category-0 object of that key's label, made (white) when missing; `cree` tells which.
uint32_t ObjetV7(const char* cle, bool& cree) {
    cree = false;
    if (!UniteObjetsDossier().Table()) return 0;
    // The same cut text, at most 40 bytes, serves the search and the creation: an object made for
    // one follow-up is found again for the next instead of being made twice.
    const std::string libelle = TraduireCle(cle).substr(0, 40);
    if (ObjetsDossierTrouverParCategorieEtLibelle(0, libelle)) return NumeroCourantV7(UniteObjetsDossier());
    ObjetDossier o;
    ObjetDossierVider(o);
    o.Categorie = 0;
    o.Libelle.Affecter(libelle);
    o.Couleur = 0x00FFFFFF;
    if (!ObjetDossierCreer(o)) return 0;
    cree = true;
    return NumeroCourantV7(UniteObjetsDossier());
}

// The event's own file, for that object; 0 when refused.
uint32_t DossierV7(const Suivi& suivi, const EvenementSuiviV7& e, uint32_t objet, const CorrespondancesSuiviV7& c) {
    Dossier d;
    DossierVider(d);
    d.Categorie = 0;
    d.Objet = objet;
    d.Eleve = e.Eleve;
    d.Agent = e.Agent;
    d.Date = e.Date;
    d.Commentaire.Affecter(e.Texte);
    d.Deplie = suivi.Deploye;
    d.Web = e.Publie ? 1 : 0;
    if (!DossierCreer(d)) return 0;
    const uint32_t dossier = NumeroCourantV7(UniteDossiers());
    // Reported only once the file exists, so a refused creation leaves no mapping behind.
    c.EvenementVersDossier(dossier);
    return dossier;
}

// The genre says which table the record number belongs to, communications, punishments or
// sanctions; the number alone would be ambiguous.
void ElementV7(uint32_t dossier, uint8_t genre, uint32_t enregistrement, uint8_t web) {
    ElementDossier el;
    ElementDossierVider(el);
    el.Dossier = dossier;
    el.Genre = genre;
    el.Enregistrement = enregistrement;
    el.Web = web;
    ElementDossierCreer(el);
}

// A communication of one part of the follow-up, filed in the event's file.
void CommunicationV7(const Suivi& suivi, const EvenementSuiviV7& e, uint32_t action, uint32_t agent, double date,
                     const std::string& interlocuteur, uint8_t web) {
    Communication c;
    CommunicationVider(c);
    c.Eleve = e.Eleve;
    c.Agent = agent;
    c.ActionSuivi = action;
    c.Date = date;
    c.Nom.Affecter(interlocuteur);
    c.Texte.Affecter(suivi.Commentaire.Texte());
    if (!CommunicationCreer(c)) return;
    ElementV7(e.Dossier, kElementCommunication, NumeroCourantV7(UniteCommunications()), web);
}

// The punishment the course exclusion of that pupil and day became.
uint32_t PunitionDeLExclusionV7(const EvenementSuiviV7& e) {
    const uint32_t nature = NaturePunitionDeGenre(kGenrePunitionExclusion);
    uint32_t trouvee = 0;
    if (!UnitePunitions().Table() || nature == 0) return 0;
    // Returning true ends the walk: with two exclusions of that pupil on one day, the first one
    // met is taken.
    ParcourirNumeros(UnitePunitions().Table(), [&] {
        const Punition& p = PunitionCourante();
        if (p.Eleve != e.Eleve || p.Nature != nature || p.DateDemande != e.Date) return false;
        trouvee = NumeroCourantV7(UnitePunitions());
        return true;
    });
    return trouvee;
}

// A punishment (made or found) put in a file of its own when the event had several follow-ups.
void ClasserPunitionV7(const Suivi& suivi, const EvenementSuiviV7& e, uint32_t punition, const CorrespondancesSuiviV7& c) {
    // With a single follow-up the punishment stands alone, with neither object nor file from here.
    if (e.NombreSuivis <= 1) return;
    bool cree = false;
    const uint32_t objet = ObjetV7("TvlObjetDossierPunitionTavelin6", cree);
    if (objet == 0) return;
    c.GenreVersObjet(objet);
    // The number is 0 when no punishment matched the exclusion: the file is still made below, but
    // without an item.
    if (punition && StockageAllerAuRecord(UnitePunitions().Table(), punition)) PunitionModifierObjetDossier(objet);
    const uint32_t dossier = DossierV7(suivi, e, objet, c);
    if (dossier && punition) ElementV7(dossier, kElementPunition, punition, e.Publie ? 1 : 0);
}

} // namespace

void SuiviEvenementConvertirV7(const Suivi& suivi, const EvenementSuiviV7& e, const CorrespondancesSuiviV7& c) {
    if (!UniteDossiers().Table() || !UniteElementsDossier().Table() || !UnitePunitions().Table()) return;
    TPositionSauvee pd(UniteDossiers().Table());
    if (SuiviEstActif(suivi)) {
        if (e.Dossier == 0) return;
        const auto dossier = LireEnregistrement<Dossier>(e.Dossier);
        if (!dossier) return;
        // Set only when both the follow-up and its file carry the flag; either one at 0 keeps the
        // items off the web.
        const uint8_t web = suivi.Web && dossier->Web ? 1 : 0;
        // Sending and reception are tested apart: a follow-up with both makes two communications
        // with the same text.
        if (suivi.ActionEnvoi)
            CommunicationV7(suivi, e, suivi.ActionEnvoi, suivi.AgentEnvoi, suivi.DateEnvoi, suivi.InterlocuteurEnvoi.Texte(), web);
        if (suivi.ActionReception)
            CommunicationV7(suivi, e, suivi.ActionReception, suivi.AgentReception, suivi.DateReception,
                            suivi.InterlocuteurReception.Texte(), web);
        return;
    }
    if (e.Dossier != 0) {
        if (!StockageAllerAuRecord(UniteDossiers().Table(), e.Dossier)) return;
        // A copy of the current file is changed and written back, which is why the cursor must be
        // on that file first.
        Dossier d = DossierCourant();
        d.Web = suivi.Web;
        d.Deplie = suivi.Deploye;
        DossierModifier(d);
        return;
    }
    // The label is compared with the translated key, so a kind is recognised only under its exact
    // label in the language in use.
    if (e.LibelleGenre == TraduireCle("TvlPunitionRetenue")) {
        TPositionSauvee pp(UnitePunitions().Table());
        Punition p;
        PunitionVider(p);
        p.DateDemande = e.Date;
        p.Eleve = e.Eleve;
        p.Nature = NaturePunitionDeGenre(kGenrePunitionRetenue);
        if (!PunitionCreer(p, true)) return;
        ClasserPunitionV7(suivi, e, NumeroCourantV7(UnitePunitions()), c);
        return;
    }
    if (e.LibelleGenre == TraduireCle("TvlPunitionExclusionCours")) {
        TPositionSauvee pp(UnitePunitions().Table());
        ClasserPunitionV7(suivi, e, PunitionDeLExclusionV7(e), c);
        return;
    }
    if (e.NatureSanction == 0 || !UniteSanctions().Table()) return;
    TPositionSauvee ps(UniteSanctions().Table());
    Sanction s;
    SanctionVider(s);
    s.Date = e.Date;
    s.Nature = e.NatureSanction;
    s.Eleve = e.Eleve;
    s.Demandeur = e.Agent;
    bool cree = false;
    // Unlike a punishment, a sanction gets its object and file even when the event had one
    // follow-up.
    s.ObjetDossier = ObjetV7("TvlObjetDossierSanctionTavelin6", cree);
    if (cree) c.GenreVersObjet(s.ObjetDossier);
    if (SanctionCreer(s)) {
        const uint32_t sanction = NumeroCourantV7(UniteSanctions());
        if (const uint32_t dossier = DossierV7(suivi, e, s.ObjetDossier, c)) ElementV7(dossier, kElementSanction, sanction, e.Publie ? 1 : 0);
    }
    // This stands outside the creation test: the requesting agent receives the authorisation even
    // when the sanction was refused.
    if (e.Agent && UniteAgents().Table()) {
        TPositionSauvee pa(UniteAgents().Table());
        if (StockageAllerAuRecord(UniteAgents().Table(), e.Agent)) ModifierAutorisationSanctionAgent(true);
    }
}

} // namespace tvl
