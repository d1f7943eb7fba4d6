#pragma once
// What the pupil-file view does on its rows: a communication item's cells edited in place, files and
// items published on the web, files and items deleted after a question that warns about the
// punishments and sanctions going with them. Every routine works on one row of the view's row table;
// after a change the view is refreshed.
#include <cstdint>
#include <string>

#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "schoollife/discipline/LignesDossier.h"

namespace tvl {

class TVyxCustomList;

// The edit routine of one of the view's columns (date, staff member, guardian, comment, publication);
// an empty routine for the others.
TEditionColonne EditionColonneDossierEleve(const std::string& colonne);

// Edit routines: each takes the list row, clears `continuer` and does nothing without the right to
// change the files. On a file row the four communication ones open the file instead.
void ModifierDateCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                               bool& continuer);
void ModifierRespAdmCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                  bool& continuer);
void ModifierRespEleveCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                    bool& continuer);
void ModifierCommentaireCommunication(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                                      bool& continuer);
void BasculerPublicationLigne(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                              bool& continuer);

// A file row: the file's flag inverted, its items given the same; an item row: the item's inverted, its
// file published with it. False when nothing could be saved.
bool BasculerPublicationLigneDossier(const LigneDossier& ligne);

// The list's deletion request, always granted, and the deletion of the selected row after its question.
bool ListeDossierEleveSurRequeteSuppression();
void ListeDossierEleveSurSuppression();
// The question asked before the row goes, and what its Yes does.
std::string QuestionSuppressionLigneDossier(const LigneDossier& ligne);
void SupprimerLigneDossier(const LigneDossier& ligne);

// The view's rows are given these routines, the creation row's new file and the file dialog included.
void InitialiserActionsDossierEleve();
void FinaliserActionsDossierEleve();

} // namespace tvl
