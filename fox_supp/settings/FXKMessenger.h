// FXKMessenger: ends modal loops on request, by key.
//
// A window that runs modally registers under a key of its own choosing;
// any thread may then ask for the close of one key, or of all keys, which
// reaches the GUI thread as a chore to the messenger's core and ends the
// window's modal loop with 0.
//
//   FXKMessenger messenger(app);
//   messenger.registerWindow(KEY_DOWNLOAD, dialog);
//   dialog->execute();                        // until the close comes
//   ...
//   messenger.postClose(KEY_DOWNLOAD);        // from the download's thread
//
// The window table belongs to the GUI thread; only the posts may come from
// elsewhere.
#ifndef VELMORA_FOX_SUPP_SETTINGS_FXKMESSENGER_H
#define VELMORA_FOX_SUPP_SETTINGS_FXKMESSENGER_H

#include <cstdint>
#include <map>
#include <memory>

#include "platform/fox/vfx.h"

class FXVelmoraApp;

class FXKMessenger {
public:
  /// The FOX object the close chores go to; the key travels as the chore's
  /// value.
  class Core : public FX::FXId {
    FXDECLARE_ABSTRACT(Core)
  public:
    long onCloseKey(FX::FXObject* sender, FXSelector selector, void* data);
    long onCloseAll(FX::FXObject* sender, FXSelector selector, void* data);

    enum {
      ID_CLOSEKEY = 0,  /// close the window of one key
      ID_CLOSEALL = 1   /// close every registered window
    };

    Core(FX::FXApp* app, FXKMessenger* messenger) : FX::FXId(app), messenger_(messenger) {}

  private:
    FXKMessenger* messenger_;
  };

  explicit FXKMessenger(FXVelmoraApp* app);

  /// Drops the close chores still queued for the core.
  virtual ~FXKMessenger();

  FXKMessenger(const FXKMessenger&) = delete;
  FXKMessenger& operator=(const FXKMessenger&) = delete;

  /// Registers `window` under `key`, replacing what the key held.
  void registerWindow(std::uint32_t key, FX::FXWindow* window);
  /// Removes the key's entry.
  void forgetWindow(std::uint32_t key);

  /// The window of a key (null for none), and whether the key has an entry
  /// at all (a close for an unknown key leaves one without a window).
  FX::FXWindow* findWindow(std::uint32_t key) const;
  bool hasEntry(std::uint32_t key) const { return windows_.count(key) != 0; }

  /// Any thread: asks the GUI thread to close the window of `key`, or every
  /// registered window in ascending key order.
  void postClose(std::uint32_t key);
  void postCloseAll();

  Core* getCore() const { return core_.get(); }

protected:
  /// Ends the modal loop of `window` with 0.
  virtual void closeWindow(FX::FXWindow* window);

private:
  FXVelmoraApp* app_;
  std::unique_ptr<Core> core_;
  std::map<std::uint32_t, FX::FXWindow*> windows_;
};

#endif
