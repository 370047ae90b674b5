#pragma once
// The tournament's windows on the table surface Pic1: the tournament button, its slide toggle
// and the ranking button, and the two floating panels of 620 x 400 pixels, the tournament panel
// (five list rows a page on the left, the detail column on the right) and the ranking panel.
// They are the tournament's view; its presses go to the tournament once it is bound.
//
// The controls exist, hidden, from the start; the first configuration load lays them out and
// creates the list rows (InitMatchUI), every load resets them; the panels' pictures are decoded
// when a panel first shows. Image buttons keep their hover state in their tag: "0" normal
// picture, "1" mouse-over picture, "2" pressed and disabled.
#include <string>

#include "platform/forms.h"
#include "table/main_form.h"
#include "table/notice_line.h"
#include "table/tournament_on_table.h"
#include "tournament/match_view.h"
#include "tournament/state.h"
#include "uikit/image_button.h"

namespace tournament {

class Tournament;

class MatchPanels : public MatchView, public table::TournamentOnTable {
 public:
  static constexpr double kPanelWidth = 620, kPanelHeight = 400;

  // Reads the sessions and match types from st.
  MatchPanels(table::MainForm& form, const State& st);
  MatchPanels(const MatchPanels&) = delete;
  MatchPanels& operator=(const MatchPanels&) = delete;

  // The presses and clicks go to the tournament from now on.
  void Bind(Tournament& tournament);

  // What the client reset does: the buttons and both panels hidden, the buttons disabled.
  void HideTournamentControls();

  // MatchView.
  bool ListPanelVisible() override { return Pic_matchDetail.Visible(); }
  bool SortPanelVisible() override { return Pic_sortDetail.Visible(); }
  bool SortButtonVisible() override { return ImgShowSort.Visible(); }
  bool MatchButtonEnabled() override { return ImgShowMatch.Enabled(); }
  bool RefreshButtonWaiting() override { return ImgRefresh.Visible() && !ImgRefresh.Enabled(); }
  void HideMatchButtons() override;
  void ShowMatchButton() override;
  void ShowSortButton() override;
  void HideSortButton() override;
  void SetMatchNames(const std::string& MName) override;
  void SetMatchButtonCaption(const std::string& caption) override;
  void InitMatchUI() override;
  void HideListPanel() override { Pic_matchDetail.SetVisible(false); }
  void ZoomShowListPanel() override { ZoomShowPanel(Pic_matchDetail, ImgShowMatch); }
  void DrawListPage(const ListPage& page) override;
  void ShowMatchDetail(int16_t index) override;
  void PressSignButton() override;
  void SetRowCountdown(int row, const std::string& left, const std::string& num) override;
  void SetDetailTimeLeft(const std::string& text) override;
  void SetOverlayPrizeIfEmpty(const std::string& text) override;
  void SetServerClock(const std::string& text) override { LblServerTime.SetCaption(text); }
  void ZoomShowSortPanel() override { ZoomShowPanel(Pic_sortDetail, ImgShowSort); }
  void SetSortHead(const SortPanelHead& head) override;
  void DrawSortList(const SortPage& page) override;
  void SetSortPaging(bool shown, const std::string& text) override;
  void SetOwnRank(const OwnRankLabels& labels) override;
  void SetSortTimeLeft(const std::optional<std::string>& text) override;
  void EnableRefreshButton() override;
  void WaitRefreshButton() override;
  void HideRefreshButton() override;
  void ReadySortPanelForStart(const std::string& start) override;
  void HideSortPanel() override { Pic_sortDetail.SetVisible(false); }
  void SetMatchBar(const MatchBarText& bar) override;
  void AddMarquee(const std::string& text) override { table::NoticeLine(form_).Add(text); }

  // TournamentOnTable.
  void ResetHover() override;
  void HidePanels() override;

  // The buttons on the table.
  uikit::InodePic ImgShowMatch;
  uikit::InodePic ImgShowSort;
  platform::Image ImgOpenMatchBtn;
  // The panels.
  platform::PictureBox Pic_matchDetail;
  platform::PictureBox Pic_sortDetail;

  // Tournament panel: the title tab, the server clock, the rows, the finished-session card.
  uikit::InodePic ImgMatchListName;
  platform::Label LblServerTime;
  platform::ControlArray<platform::Image> ImgMatch;
  platform::ControlArray<platform::Label> LblMathName, LblMathStart, LblMathLeft, LblMathNum;
  platform::PictureBox LMatchShow;
  platform::ControlArray<platform::Label> LblInfoLMatch;
  // Its detail column.
  platform::Label LblShowName;
  platform::ControlArray<platform::Label> LblShowTip, LblShowInfo;
  platform::Label LblNote;
  platform::ControlArray<platform::Label> LblPrizeInfo;
  platform::Image ImgShowSign;
  platform::Label LblShowLeftTime;
  platform::Image ImgSign;

  // Ranking panel.
  platform::Label LblSortTime;
  platform::ControlArray<platform::Label> LblSortInfo;
  platform::Image ImgRefresh;

  // The controls that both panels have, by index: the close buttons 0 on the ranking panel and
  // 1 on the tournament panel; the paging controls 0 on the tournament panel and 1 on the
  // ranking panel.
  platform::Image& ImgCloseList(int index) { return index == 0 ? closeSort_ : closeList_; }
  platform::Image& ImgUppage(int index) { return index == 0 ? upList_ : upSort_; }
  platform::Image& ImgDownpage(int index) { return index == 0 ? downList_ : downSort_; }
  platform::Label& LblShowPage(int index) { return index == 0 ? pageList_ : pageSort_; }

 private:
  void BuildDesign();
  void BuildRows();
  void ResetPanels();
  void PlaceButtons();
  void WireEvents();
  void ClearDetail();
  void ShowPrizeRows(const PrizeTable& rows, bool stopAtEmptyLabel);
  platform::Label* PrizeLabel(int row);
  void ZoomShowPanel(platform::PictureBox& panel, const platform::Control& from);
  // The panels' pictures, decoded at the first show of a panel: most tables never show one.
  void LoadPanelPictures();
  // A panel's drag: a left press on it starts it (the press point kept), the panel follows the
  // held button, the release ends it.
  void DragPress(bool& dragging, int button, double x, double y);
  void DragMove(bool dragging, platform::PictureBox& panel, int buttons, double x, double y);
  void DragRelease(bool& dragging, platform::PictureBox& panel, int button, double x, double y);
  void ListPanelMouseMove(int buttons, double x, double y);
  void SortPanelMouseMove(int buttons, double x, double y);
  static void ShowInFront(platform::Control& control);
  // Loads a picture and the tag that goes with it.
  static void Picture(platform::Image& image, int number, const char* tag = nullptr);
  // Gives a hover button its normal picture when its tag is not "0".
  static void Normal(platform::Image& image, int number);
  // Gives a hover button its mouse-over picture when its tag is not "1".
  static void Lit(platform::Image& image, int number);

  table::MainForm& form_;
  const State& st_;
  // Where the left press on a panel went down, in the panel's pixels.
  float panelDragX_ = 0, panelDragY_ = 0;
  Tournament* tournament_ = nullptr;
  bool built_ = false;
  bool picturesLoaded_ = false;
  bool listDrag_ = false, sortDrag_ = false;

  platform::Image closeList_, closeSort_;
  platform::Image upList_, downList_, upSort_, downSort_;
  platform::Label pageList_, pageSort_;
};

}  // namespace tournament
