// The stimulus on the page: a canvas whose every stimulus pixel is exactly
// k × k device pixels, k the whole device pixel ratio (at least 1), laid
// again whenever the ratio changes, and the boxes of pixels the window's
// logic puts into it.

'use strict';

class MlCanvas {
  // A canvas of width × height stimulus pixels in the image's box (element).
  constructor(width, height) {
    this.element = document.createElement('div');
    this.element.className = 'image';
    this.canvas = document.createElement('canvas');
    this.canvas.width = width;
    this.canvas.height = height;
    this.imageSize = { width, height };
    this.element.appendChild(this.canvas);
    // Called with the new k when the ratio changed the backing store.
    this.onPixelBlockChanged = () => {};
  }

  // Device pixels per stimulus pixel: whole, at least 1.
  static pixelBlock() {
    return Math.max(1, Math.floor(window.devicePixelRatio || 1));
  }

  // Lays the canvas now and again whenever the window is resized or the box's
  // size in device pixels changes with the ratio (zoom, another screen),
  // whether or not a media query reports it. The box must be in the page.
  watch() {
    this.lay();
    this.onResize = () => this.lay();
    window.addEventListener('resize', this.onResize);
    this.observer = new ResizeObserver(() => this.lay());
    this.observer.observe(this.element, { box: 'device-pixel-content-box' });
  }

  // Stops laying the canvas: it is leaving the page (a trial has ended).
  unwatch() {
    window.removeEventListener('resize', this.onResize);
    if (this.observer) this.observer.disconnect();
    if (this.ratioQuery) this.ratioQuery.removeEventListener('change', this.onRatio);
    this.ratioQuery = null;
  }

  // The backing store holds k × k device pixels per stimulus pixel and is shown
  // at exactly that many device pixels, its corner on a whole device pixel,
  // centred in the image's box. Laid again whenever the ratio changes. The
  // size and place go into one transform: as CSS lengths they would be rounded
  // to the layout's sixty-fourths, leaving the edges part-covered.
  lay() {
    const ratio = window.devicePixelRatio || 1;
    const k = MlCanvas.pixelBlock();
    const { width, height } = this.imageSize;
    const box = this.element.getBoundingClientRect();
    const cornerX = Math.floor(box.left * ratio + (width * ratio - width * k) / 2 + 0.5);
    const cornerY = Math.floor(box.top * ratio + (height * ratio - height * k) / 2 + 0.5);
    this.canvas.style.left = '0px';
    this.canvas.style.top = '0px';
    this.canvas.style.width = width * k + 'px';
    this.canvas.style.height = height * k + 'px';
    this.canvas.style.transformOrigin = '0 0';
    this.canvas.style.transform =
      `translate(${cornerX / ratio - box.left}px, ${cornerY / ratio - box.top}px) scale(${1 / ratio})`;
    if (this.canvas.width !== width * k) {
      this.canvas.width = width * k;
      this.canvas.height = height * k;
      this.onPixelBlockChanged(k);
    }
    if (this.ratioQuery) this.ratioQuery.removeEventListener('change', this.onRatio);
    this.onRatio = () => this.lay();
    this.ratioQuery = window.matchMedia('(resolution: ' + ratio + 'dppx)');
    this.ratioQuery.addEventListener('change', this.onRatio);
  }

  // rgba: a view of the WebAssembly memory. A key press usually puts a box
  // of the same size from the same buffer as the one before: that image is
  // kept (it reads the memory as it is now), not made anew on every key.
  putPixels(rgba, x, y, width, height) {
    if (!this.context) this.context = this.canvas.getContext('2d');
    let image = this.boxImage;
    if (!image || image.width !== width || image.height !== height || image.data.buffer !== rgba.buffer
        || image.data.byteOffset !== rgba.byteOffset) {
      image = new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), width, height);
      this.boxImage = image;
    }
    this.context.putImageData(image, x, y);
  }
}
